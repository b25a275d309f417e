#pragma once

#include "engine/content/asset.h"

namespace engine {
class Picture;
}

namespace Ruvek {

/// A time is kept in hundredths of a second.
enum class HighscoreFormatType { number, time };
/// The better scores come first.
enum class HighscoreSortOrder { lowToHigh, highToLow };

/// What one kind of score is called and how it is compared.
struct Highscore {
    static void Describe(engine::Type<Highscore>& type);

    /// The better of the two.
    int Get(int oldScore, int newScore) const;

    std::string name;
    engine::Ref<engine::Picture> icon;
    std::string ID;
    /// Its id in an outside score service.
    std::string restApiID;
    HighscoreFormatType format = HighscoreFormatType::number;
    HighscoreSortOrder order = HighscoreSortOrder::lowToHigh;
    std::string captionKey;
    std::string descriptionKey;
};

class HighscoreAsset : public engine::Asset {
public:
    static void Describe(engine::Type<HighscoreAsset>& type);

    /// Null when there is no such record.
    const Highscore* GetHighscore(std::string_view ID) const;
    const Highscore* GetHighscoreRestAPI(std::string_view ID) const;

    engine::List<Highscore> highscores;
};

/// Marks, for an editor, a text that holds a score's id.
struct HighscoreProperty {};

}  // namespace Ruvek
