#include "economy/collactable_spawn_manager.h"

#include "core/game_controller.h"
#include "economy/coin_flight_rules.h"
#include "economy/money_manager.h"
#include "platform/camera.h"
#include "platform/inspector.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace {
constexpr size_t kSpawnAreasUsed = 2;
}  // namespace

void CollactableSpawnManager::Awake() { Instance = this; }

void CollactableSpawnManager::Start() {
  ds::tween::Init();
  ds::Runtime& rt = ds::Runtime::Current();
  if (ds::SceneObject* holder = rt.Find("MoneyManager")) {
    if (auto* money = holder->GetComponent<MoneyManager>()) txtCoins = money->txtMoney;
  }
  if (!txtCoins) ds::log::Warn("CollactableSpawnManager: no money label to fly coins to; coins land where they appear");
  if (ds::SceneObject* holder = rt.Find("GameController")) gameController = holder->GetComponent<GameController>();
  if (!gameController) ds::log::Warn("CollactableSpawnManager: no GameController; landed coins pay nobody");
}

void CollactableSpawnManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CollactableSpawnManager::Inspect(ds::Inspector& out) const {
  out.Field("GoldSpawnPoints", static_cast<int64_t>(GoldSpawnPoints.size()));
  out.Field("hasTemplate", static_cast<bool>(collectablePrefab));
  out.Field("hasTarget", static_cast<bool>(txtCoins));
}

void CollactableSpawnManager::CreateRandom(int count, int goldValue) {
  if (count <= 0) return;
  const ds::SceneObject* prefab = collectablePrefab.Get();
  std::vector<const ds::Collider2D*> areas;
  for (size_t i = 0; i < GoldSpawnPoints.size() && i < kSpawnAreasUsed; ++i)
    if (const ds::Collider2D* area = GoldSpawnPoints[i].Get()) areas.push_back(area);
  if (!prefab || areas.empty()) {
    // A broken scene must not cost the player the gold: pay it without the show.
    ds::log::Error("CollactableSpawnManager: {} missing; paying {} gold without coins",
                   prefab ? "spawn areas" : "coin template", goldValue);
    Land({}, goldValue);
    return;
  }
  if (areas.size() < kSpawnAreasUsed)
    ds::log::Warn("CollactableSpawnManager: only {} spawn area(s); all coins use it", areas.size());

  ds::Runtime& rt = ds::Runtime::Current();
  ds::Random& random = ds::Random::Shared();
  for (int i = 0; i < count; ++i) {
    const ds::Collider2D& area = *areas[static_cast<size_t>(random.Range(0, static_cast<int>(areas.size())))];
    ds::SceneObject* coin = rt.Instantiate(*prefab, gameObject().parent());
    coin->SetActive(true);
    const ds::Vec2 at = RandomPointInArea(area);
    const float keepZ = coin->transform().position().z;
    coin->transform().SetPosition({at.x, at.y, keepZ});
    StartRoutine(CoinFlight(coin, coin_flight::CoinValue(i, goldValue)));
  }
}

ds::Vec2 CollactableSpawnManager::RandomPointInArea(const ds::Collider2D& area) const {
  ds::Random& random = ds::Random::Shared();
  const ds::Vec2 c1 = random.InsideUnitCircle();
  const ds::Vec2 c2 = random.InsideUnitCircle();
  const ds::Transform& t = area.transform();
  return coin_flight::SpawnPoint(t.position(), area.bounds().Size(), t.lossyScale(), c1, c2);
}

ds::Routine CollactableSpawnManager::CoinFlight(ds::Ref<ds::SceneObject> coin, int value) {
  co_await ds::WaitForSeconds{coin_flight::kRestSeconds};
  ds::SceneObject* body = coin.Get();
  if (!body) co_return;  // destroyed while resting: its value is lost with it

  ds::Transform& t = body->transform();
  const ds::Vec3 here = t.position();
  // Without a label to aim at the coin lands where it is, a moment later as usual.
  ds::Vec3 landing = here;
  ds::Vec3 target;
  if (FlightTarget(t, target)) landing = {target.x, target.y - coin_flight::kLandingDrop, here.z};
  ds::Ref<CollactableSpawnManager> self(this);
  // Linked to this manager too: a landing must not call into a destroyed spawner.
  ds::tween::Move(t, landing, coin_flight::kFlightSeconds).SetLink(*this).OnComplete([self, coin, value] {
    if (CollactableSpawnManager* manager = self.Get()) manager->Land(coin, value);
  });
}

// The label's centre on screen, pushed back to the coin's depth through the main camera.
// (Taking the label's anchored position as a point inside its own rectangle would aim
// beside the label whenever it is anchored away from its parent's centre.)
bool CollactableSpawnManager::FlightTarget(const ds::Transform& coin, ds::Vec3& out) const {
  const ds::Text* label = txtCoins.Get();
  const ds::Camera* camera = ds::Camera::main();
  if (!label || !camera) return false;
  const ds::RectTransform* rect = label->gameObject().GetComponent<ds::RectTransform>();
  if (!rect) return false;
  const ds::Vec2 screen = rect->ScreenCenter();
  const float depth = coin.position().z - camera->transform().position().z;
  out = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
  return true;
}

void CollactableSpawnManager::Land(ds::Ref<ds::SceneObject> coin, int value) {
  if (GameController* controller = gameController.Get()) controller->GoldCollect(static_cast<float>(value));
  if (onCoinArrived) onCoinArrived(value);
  if (ds::SceneObject* body = coin.Get()) ds::Runtime::Current().Destroy(body);
}
