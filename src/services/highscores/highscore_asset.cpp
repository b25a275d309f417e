/*
 * Looks up score records by either of two ids and picks the better of two scores by the record's
 * sort order. Both lookups run through `FindBy`, which takes the member to compare as a parameter.
 */
#include "services/highscores/highscore_asset.h"

#include "engine/content/type.h"
#include "engine/render/vector/picture.h"

namespace Ruvek {
namespace {

const Highscore* FindBy(const engine::List<Highscore>& records, std::string Highscore::*key, std::string_view id) {
    // The first match wins when ids repeat. An empty id is refused, or it would match a record
    // whose field was left blank. The pointer leads into the list itself, so changing the list can
    // invalidate it.
    const auto found = std::ranges::find(records, id, key);
    return id.empty() || found == records.end() ? nullptr : &*found;
}

}  // namespace

RUVEK_REGISTER(HighscoreAsset);

void Highscore::Describe(engine::Type<Highscore>& type) {
    type.Field("name", &Highscore::name)
        .Field("icon", &Highscore::icon)
        .Field("ID", &Highscore::ID)
        .Field("restApiID", &Highscore::restApiID)
        .Field("format", &Highscore::format)
        .Field("order", &Highscore::order)
        .Field("captionKey", &Highscore::captionKey)
        .Field("descriptionKey", &Highscore::descriptionKey);
}

int Highscore::Get(int oldScore, int newScore) const {
    // With 1234 and 1190, highToLow gives 1234 and lowToHigh gives 1190, as suits a time.
    return order == HighscoreSortOrder::highToLow ? std::max(oldScore, newScore) : std::min(oldScore, newScore);
}

void HighscoreAsset::Describe(engine::Type<HighscoreAsset>& type) {
    type.Field("highscores", &HighscoreAsset::highscores);
}

const Highscore* HighscoreAsset::GetHighscore(std::string_view ID) const {
    return FindBy(highscores, &Highscore::ID, ID);
}

const Highscore* HighscoreAsset::GetHighscoreRestAPI(std::string_view ID) const {
    return FindBy(highscores, &Highscore::restApiID, ID);
}

}  // namespace Ruvek
