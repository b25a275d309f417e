/*
 * Takes in coins one by one, with `counter` remembering which trigger the next coin will switch
 * off.
 */
#include "scripting/setpieces/fairytale/safe_pig.h"

#include "engine/audio/sound_emitter.h"
#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "platforms/guided/elevator_platform.h"

namespace Ruvek {

RUVEK_REGISTER(SafePig);

void SafePig::Describe(engine::Type<SafePig>& type) {
    type.Field("triggers", &SafePig::triggers)
        .Field("counter", &SafePig::counter)
        .Field("elevator", &SafePig::elevator)
        .Field("activeAudio", &SafePig::activeAudio)
        .Operation("StartMoving", &SafePig::StartMoving)
        .Operation("DestroyCoin", &SafePig::DestroyCoin);
}

void SafePig::OnWake() {
    elevator = Get<ElevatorPlatform>();
}

void SafePig::StartMoving(engine::Collider& coin) {
    DestroyCoin(coin);
    // Keeps a later coin from playing the sound again while the elevator is already activated.
    if (!elevator->movementActivated) {
        elevator->ActivateMovement();
        activeAudio->Play();
    }
    // The counter starts at -1, which is no index, so the first coin just moves it to 0. With
    // three triggers it runs -1, 0, 1, 2 and then stays at 2.
    if (triggers.HasIndex(counter)) triggers[counter]->SetActive(false);
    counter = std::min(counter + 1, triggers.Count() - 1);
}

void SafePig::DestroyCoin(engine::Collider& coin) {
    engine::Destroy(coin.GetNode());
}

}  // namespace Ruvek
