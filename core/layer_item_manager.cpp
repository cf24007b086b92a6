/*
 * Hides the optional crack and destroy effects at start, and reports the record to the inspector,
 * where each effect shows only as present or absent.
 */
#include "core/layer_item_manager.h"

#include "platform/inspector.h"
#include "platform/scene_object.h"

void LayerItemManager::Start() {
  if (rockCrackVfx) rockCrackVfx->SetActive(false);
  if (rockDestroyVfx) rockDestroyVfx->SetActive(false);
}

void LayerItemManager::Inspect(ds::Inspector& out) const {
  out.Field("Hardness", Hardness);
  out.Field("itemType", ItemTypeName(itemType));
  out.Field("goldValue", goldValue);
  out.Field("hasCrackVfx", static_cast<bool>(rockCrackVfx));
  out.Field("hasDestroyVfx", static_cast<bool>(rockDestroyVfx));
}
