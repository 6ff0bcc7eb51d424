// The game service as a profile on this machine. It signs in without asking unless the player has signed out, and its
// two screens list what the game has reported to it.
#pragma once

#include <string>

#include "json/json.h"

namespace desktop {

class DataFolder;
class MessageBoxes;
class Service;

class GameService {
public:
    // Adds its methods to the root object.
    GameService(Service& root, const DataFolder& folder, MessageBoxes& boxes);

private:
    void signIn();
    void setSignedIn(bool signedIn);
    void keepBest(json::Object& reports, const std::string& id, long long value, bool lowerIsBetter);
    void showLeaderboards();
    void showAchievements();
    void showList(const std::string& titleKey, const std::string& lines);
    void store() const;

    const DataFolder& m_folder;
    MessageBoxes& m_boxes;
    bool m_isSignedIn = false;
    bool m_hasSignedOut = false;
    json::Object m_scores;  // Decimal texts by id, as are the percents.
    json::Object m_achievementPercents;
};

}  // namespace desktop
