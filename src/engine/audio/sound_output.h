#pragma once

namespace engine {

/// Where the sound goes.
enum class SoundOutput {
    None,      ///< Nothing is mixed. Clips keep their timing.
    Loopback,  ///< Mixed into memory, in step with the frames.
    Speakers,  ///< Like `None` when the machine has no sound device.
};

}  // namespace engine
