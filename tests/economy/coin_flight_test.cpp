// The coin bursts of the drilling scene: how many coins appear and where, when and where
// they land, what they pay, and what a destroyed coin, label or spawner does to that.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/game_controller.h"
#include "economy/collactable_spawn_manager.h"
#include "economy/money_manager.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/ui_controller.h"
#include "tests/economy/economy_fixture.h"

namespace {

constexpr float kCoinZ = 2.0f;

class CoinFlights : public economy_test::EconomyWorld {
 protected:
  void SetUp() override {
    ds::Random::Shared().Seed(1234);

    ds::SceneObject* cameraObject = Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<ds::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 8;

    // The money label near the top of a screen-space canvas.
    ds::SceneObject* canvas = Create("Canvas");
    canvas->AddComponent<ds::Canvas>();
    ds::SceneObject* labelObject = canvas->CreateChild("txtMoney");
    labelRect = labelObject->AddComponent<ds::RectTransform>();
    labelRect->anchorMin = labelRect->anchorMax = {0.5f, 1.0f};
    labelRect->sizeDelta = {200, 60};
    labelRect->SetAnchoredPosition({60, -80});
    label = labelObject->AddComponent<ds::Text>();
    money = Create("MoneyManager")->AddComponent<MoneyManager>();
    money->txtMoney = label;

    // The session controller only counts the run's money here.
    ds::SceneObject* sessionObject = Create("GameController");
    session = sessionObject->AddComponent<GameController>();
    session->SetEnabled(false);
    hud = Create("UIController")->AddComponent<UIController>();
    hud->SetEnabled(false);
    session->uiConroller = hud;

    coinTemplate = Create("Coin");
    coinTemplate->transform().SetPosition({0, 0, kCoinZ});
    coinTemplate->SetActive(false);

    areas[0] = MakeArea("LeftArea", {-3, -2, 0}, {2, 1});
    areas[1] = MakeArea("RightArea", {3, -2, 0}, {2, 1});

    coinsParent = Create("Collectables");
    spawner = coinsParent->CreateChild("CollactableSpawnManager")->AddComponent<CollactableSpawnManager>();
    spawner->collectablePrefab = coinTemplate;
    spawner->GoldSpawnPoints = {areas[0], areas[1]};
    spawner->onCoinArrived = [this](int value) { arrivals.push_back(value); };
    rt.Frame(0.01);  // Start: finds the label and the session controller
  }

  ds::BoxCollider2D* MakeArea(const char* name, ds::Vec3 at, ds::Vec2 size) {
    ds::SceneObject* o = Create(name);
    o->transform().SetPosition(at);
    auto* box = o->AddComponent<ds::BoxCollider2D>();
    box->isTrigger = true;
    box->size = size;
    return box;
  }

  std::vector<ds::SceneObject*> Coins() const {
    std::vector<ds::SceneObject*> out;
    for (const auto& child : coinsParent->children())
      if (child.get() != &spawner->gameObject() && !child->IsDestroyed()) out.push_back(child.get());
    return out;
  }

  void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) rt.Frame(0.01);
  }

  // Where a coin at kCoinZ must land: under the label's centre on screen.
  ds::Vec3 ExpectedLanding() const {
    const ds::Vec2 screen = labelRect->ScreenCenter();
    const ds::Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, kCoinZ + 10});
    return {w.x, w.y - 0.3f, kCoinZ};
  }

  int Paid() const { return static_cast<int>(session->totalCollectGold); }

  ds::Camera* camera = nullptr;
  ds::RectTransform* labelRect = nullptr;
  ds::Text* label = nullptr;
  MoneyManager* money = nullptr;
  GameController* session = nullptr;
  UIController* hud = nullptr;
  ds::SceneObject* coinTemplate = nullptr;
  ds::BoxCollider2D* areas[2] = {};
  ds::SceneObject* coinsParent = nullptr;
  CollactableSpawnManager* spawner = nullptr;
  std::vector<int> arrivals;
};

TEST_F(CoinFlights, AGroupAppearsInTheAreasAndPaysItsWholeValueOnceAfterOneSecond) {
  EXPECT_EQ(CollactableSpawnManager::Instance.Get(), spawner);
  spawner->CreateRandom(5, 40);
  const auto coins = Coins();
  ASSERT_EQ(coins.size(), 5u);
  for (ds::SceneObject* coin : coins) {
    EXPECT_TRUE(coin->activeInHierarchy());
    const ds::Vec3 p = coin->transform().position();
    EXPECT_FLOAT_EQ(p.z, kCoinZ);
    const bool inLeft = std::abs(p.x + 3) <= 1.0f && std::abs(p.y + 2) <= 0.5f;
    const bool inRight = std::abs(p.x - 3) <= 1.0f && std::abs(p.y + 2) <= 0.5f;
    EXPECT_TRUE(inLeft || inRight) << p.x << "," << p.y;
  }

  // Resting: nothing moves for a quarter of a second.
  const ds::Vec3 start = coins[0]->transform().position();
  RunSeconds(0.2);
  EXPECT_EQ(coins[0]->transform().position(), start);

  // Just before landing every coin is all but under the label.
  RunSeconds(0.77);
  EXPECT_TRUE(arrivals.empty());
  const ds::Vec3 landing = ExpectedLanding();
  for (ds::SceneObject* coin : Coins()) {
    const ds::Vec3 p = coin->transform().position();
    EXPECT_NEAR(p.x, landing.x, 0.05f);
    EXPECT_NEAR(p.y, landing.y, 0.05f);
    EXPECT_FLOAT_EQ(p.z, kCoinZ);
  }

  RunSeconds(0.05);
  std::vector<int> sorted = arrivals;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 0, 0, 0, 40}));
  EXPECT_EQ(Paid(), 40);
  rt.Frame(0.01);
  EXPECT_TRUE(Coins().empty());
  // The run's money is not the balance: that is paid at the end of the run.
  EXPECT_FLOAT_EQ(money->CurrentMoney, 0.0f);
}

TEST_F(CoinFlights, NoCoinsMeansNoMoney) {
  for (int count : {0, -3}) {
    spawner->CreateRandom(count, 40);
    EXPECT_TRUE(Coins().empty());
  }
  RunSeconds(2.0);
  EXPECT_TRUE(arrivals.empty());
  EXPECT_EQ(Paid(), 0);
}

TEST_F(CoinFlights, GroupsInFlightTogetherEachPayTheirOwnValue) {
  spawner->CreateRandom(10, 7);
  RunSeconds(0.5);
  spawner->CreateRandom(5, 3);
  EXPECT_EQ(Coins().size(), 15u);
  RunSeconds(0.6);  // the first group has landed, the second has not
  EXPECT_EQ(Paid(), 7);
  EXPECT_EQ(arrivals.size(), 10u);
  RunSeconds(0.6);
  EXPECT_EQ(Paid(), 10);
  EXPECT_EQ(arrivals.size(), 15u);
  EXPECT_EQ(std::accumulate(arrivals.begin(), arrivals.end(), 0), 10);
}

TEST_F(CoinFlights, BothAreasAreUsed) {
  spawner->CreateRandom(30, 1);
  int left = 0;
  for (ds::SceneObject* coin : Coins()) left += coin->transform().position().x < 0 ? 1 : 0;
  EXPECT_GT(left, 0);
  EXPECT_LT(left, 30);
}

TEST_F(CoinFlights, ADestroyedCoinPaysNothingAndTheGroupValueRidesOnTheFirst) {
  // Destroyed while resting, and destroyed in the air.
  for (double destroyAt : {0.1, 0.6}) {
    SCOPED_TRACE(destroyAt);
    arrivals.clear();
    session->totalCollectGold = 0;
    spawner->CreateRandom(5, 40);
    RunSeconds(destroyAt);
    for (ds::SceneObject* coin : Coins()) rt.Destroy(coin);
    RunSeconds(1.5);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_EQ(Paid(), 0);
  }

  // Only the first coin lost: the others still land, carrying nothing.
  spawner->CreateRandom(5, 40);
  rt.Destroy(Coins().front());
  RunSeconds(1.5);
  EXPECT_EQ(arrivals, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(Paid(), 0);
}

TEST_F(CoinFlights, WithoutTheLabelCoinsStillLandAndPay) {
  rt.Destroy(&label->gameObject());
  rt.Frame(0.01);
  spawner->CreateRandom(3, 12);
  const ds::Vec3 start = Coins().front()->transform().position();
  RunSeconds(0.9);
  EXPECT_EQ(Coins().front()->transform().position(), start);  // nowhere to fly to
  RunSeconds(0.2);
  EXPECT_EQ(Paid(), 12);
  EXPECT_EQ(arrivals.size(), 3u);
}

TEST_F(CoinFlights, ASpawnerDestroyedMidFlightCallsNobody) {
  spawner->CreateRandom(5, 40);
  RunSeconds(0.5);
  rt.Destroy(&spawner->gameObject());
  RunSeconds(1.5);
  EXPECT_TRUE(arrivals.empty());
  EXPECT_EQ(Paid(), 0);
  EXPECT_FALSE(CollactableSpawnManager::Instance);
}

TEST_F(CoinFlights, ABrokenSceneStillPaysTheGold) {
  int errors = 0;
  int sink = ds::log::AddSink([&](ds::log::Level level, std::string_view) { errors += level == ds::log::Level::Error; });

  // One area only: every coin uses it.
  spawner->GoldSpawnPoints = {areas[1]};
  spawner->CreateRandom(6, 5);
  for (ds::SceneObject* coin : Coins()) EXPECT_GT(coin->transform().position().x, 0);
  RunSeconds(1.1);
  EXPECT_EQ(Paid(), 5);

  // No template: the value is paid at once, without coins.
  spawner->collectablePrefab = nullptr;
  spawner->CreateRandom(10, 9);
  EXPECT_TRUE(Coins().empty());
  EXPECT_EQ(Paid(), 14);
  ds::log::RemoveSink(sink);
  EXPECT_EQ(errors, 1);
}

}  // namespace
