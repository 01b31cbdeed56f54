/*
 * Passes a copied coin to the crowd, if one exists.
 */
#include "game/level/crowd_coin.h"

#include "game/level/coin_crowd.h"

void CrowdCoin::OnCopy() {
    if (CoinCrowd* crowd = CoinCrowd::Instance()) crowd->Join(*this);
}
