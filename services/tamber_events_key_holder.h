// Every analytics event name. Each constant is named exactly as its value: the
// publisher's dashboards are built on these texts, misspellings included.
#pragma once

#include <string_view>

// Holds the analytics event names as compile-time text that event senders such as
// DigStartedEvent() pass on to the logger. The text is produced from the identifier itself, so a
// name and its value cannot drift apart, and renaming a constant changes what is reported.
struct TamberEventsKeyHolder {
// The # operator turns the argument into a string literal: DS_EVENT_KEY(map_open) yields map_open
// = "map_open". The macro is undefined after the last entry so it does not leak into including
// files.
#define DS_EVENT_KEY(name) static constexpr std::string_view name = #name
  DS_EVENT_KEY(dig_started);
  DS_EVENT_KEY(dig_failed);
  DS_EVENT_KEY(oil_reached);
  DS_EVENT_KEY(banner_ad_tapped);
  DS_EVENT_KEY(int_ad_tapped);
  DS_EVENT_KEY(rw_ad_tapped);
  DS_EVENT_KEY(rw_ad_impression);
  DS_EVENT_KEY(int_ad_impression);
  DS_EVENT_KEY(rw_ad_completed);
  DS_EVENT_KEY(rw_ad_skipped);
  DS_EVENT_KEY(rw_ad_failed);
  DS_EVENT_KEY(cooler_upgraded);
  DS_EVENT_KEY(drill_upgraded);
  DS_EVENT_KEY(fuel_upgraded);
  DS_EVENT_KEY(OfflineEarnings_upgraded);
  DS_EVENT_KEY(haptick_enabled);
  DS_EVENT_KEY(haptick_disabled);
  DS_EVENT_KEY(user_rateus_reaction);
  DS_EVENT_KEY(map_collect_button_clicked);
  DS_EVENT_KEY(map_return_gameplay_with_button);
  DS_EVENT_KEY(map_return_gameplay_with_truck);
  DS_EVENT_KEY(map_open);
  DS_EVENT_KEY(music_enabled);
  DS_EVENT_KEY(music_disabled);
  DS_EVENT_KEY(sound_effect_enabled);
  DS_EVENT_KEY(sound_effect_disabled);
  DS_EVENT_KEY(rate_us_shown);
  DS_EVENT_KEY(camera_zoom_out_oil_pump);
  DS_EVENT_KEY(camera_zoom_in_oil_pump);
  DS_EVENT_KEY(oil_pump_hold_success);
  DS_EVENT_KEY(oil_pump_hold_fail);
  DS_EVENT_KEY(refinery_collect_button_clicked);
  DS_EVENT_KEY(worldmap_open);
  DS_EVENT_KEY(tutorial_started);
  DS_EVENT_KEY(tutorial_completed);
  DS_EVENT_KEY(force_crash_test);
#undef DS_EVENT_KEY
};
