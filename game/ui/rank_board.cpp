/*
 * Shows the board window and fills it with the ranking RivalsMgr works out from the player's
 * current name and coins.
 */
#include "game/ui/rank_board.h"

#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/ui/consts.h"
#include "game/ui/rivals_mgr.h"
#include "game/ui/runner_io_end_ui.h"
#include "game/ui/ui_mgr.h"

bool OpenRankBoard(int levelNumber) {
    UIMgr* ui = UIMgr::Instance();
    RunnerIOEndUI* board = ui ? ui->ShowUI<RunnerIOEndUI>(Consts::UI::RunnerIOEndUI) : nullptr;
    if (!board) return false;
    // Closed only once the board exists, so a failed opening leaves the finish window up.
    ui->CloseUI(Consts::UI::FinishUI);
    PlayerDataMgr& player = Kavo::Singleton<PlayerDataMgr>::Instance();
    board->ShowStandings(
        Kavo::Singleton<RivalsMgr>::Instance().RankAfter(levelNumber, player.Name(), player.Coin()));
    return true;
}
