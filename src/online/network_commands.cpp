/*
 * Builds the parameters of requests that run behind the game and hands them to hxNetwork for the
 * game server, without a loading circle. What they need from the save or the account list is read
 * at the moment of the call.
 */
#include "online/network_commands.h"

#include "flow/game.h"
#include "online/login_manager.h"
#include "online/network.h"
#include "progress/save.h"

namespace {

void sendInBackground(hxNetCommand command, const json::Object& params, hxNetworkListener* listener = nullptr) {
    hxNetwork::getInstance()->connect(command, params, kGameServer, listener, false);
}

}  // namespace

void netChangeLoginType(int loginType, hxNetworkListener* listener) {
    // A kind that is not signed in yields the default account, so type -1 and an empty id are
    // sent.
    const hxLoginData account = hxLoginManager::getInstance()->getLoginData(loginType);
    sendInBackground(NET_CMD_CHANGE_LOGIN_TYPE, {{"login_type", account.type}, {"login_id", account.id}}, listener);
}

void netSendRankingScore(const std::vector<hxRankingData>& list) {
    hxGame::getInstance()->registerScore(list);

    // One flat list with type and score in turn: type 2 with score 35 adds the number 2 and the
    // text "35".
    json::Array pairs;
    for (const hxRankingData& entry : list) {
        pairs.push_back(entry.type);
        pairs.push_back(std::to_string(entry.score));
    }
    const std::string& nickname = playerRecord().nickname;
    sendInBackground(NET_CMD_RANKING_SCORE, {{"nickname", nickname}, {"ranking_data_list", pairs}});
}

void netCheckAndSendCompleteTutorial(long long tutorialBit, bool force) {
    if (!force) {
        hxSave& save = *hxSave::getInstance();
        if (save.isCompleteTutorial(tutorialBit)) return;
        // Marked before sending, so a second call returns early even while the first is
        // unanswered.
        save.setCompleteTutorial(tutorialBit, true);
    }
    sendInBackground(NET_CMD_COMPLETE_TUTORIAL, {{"tutorial", std::to_string(tutorialBit)}});
}

void netUpdateVendorId() {
    sendInBackground(NET_CMD_UPDATE_USER_INFO, {{"vendor_id", kVendorId}});
}
