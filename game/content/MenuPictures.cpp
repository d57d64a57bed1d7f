/*
 * Paints forest pictures at three fixed sizes and lists every menu picture as a job that can be
 * run later.
 */
#include "game/content/MenuPictures.h"

#include "game/content/ForestPainting.h"
#include "game/content/ShopPictures.h"

namespace menupictures {

std::shared_ptr<ww::Texture> forestCard(int forest) {
    return paintForest(forest, 384, 256);
}
std::shared_ptr<ww::Texture> levelCard(int forest) {
    return paintForest(forest, 220, 200);
}
std::shared_ptr<ww::Texture> birdBanner(int forest) {
    return paintForest(forest, 620, 150);
}

std::vector<std::function<void()>> paintJobs() {
    std::vector<std::function<void()>> jobs;
    for (int forest = 1; forest <= 3; ++forest)
        for (auto paint : {forestCard, levelCard, birdBanner})
            jobs.push_back([paint, forest] { paint(forest); });
    // Casting 0 up to GrenadePack10 reaches every shop picture only while that enumerator stays
    // last and the values have no gaps.
    for (int item = 0; item <= int(ShopPicture::GrenadePack10); ++item)
        jobs.push_back([item] { paintShopItem(ShopPicture(item)); });
    for (int bird = 0; bird < kBirdKinds; ++bird)
        jobs.push_back([bird] { paintBird(bird); });
    return jobs;
}

}  // namespace menupictures
