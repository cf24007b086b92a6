/*
 * Runs a script line by line as calls on the host, its runtime and the scripted services. RunFile
 * reads the whole file and hands it to RunText, which splits it into lines and passes the
 * non-empty ones to Execute, where one if-chain picks the command. Arguments are checked before a
 * command acts, and a ScriptError thrown during Execute ends the run. Press, move and release only
 * queue input: the game sees it when a later line, such as step or frames, runs a frame.
 */
#include "platform/headless/script_runner.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

#include "platform/ads/scripted_ad_service.h"
#include "platform/analytics/event_service.h"
#include "platform/clock.h"
#include "platform/gesture.h"
#include "platform/haptics.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script_json.h"
#include "platform/headless/script_line.h"
#include "platform/host.h"
#include "platform/remote_config.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/service.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/screen_locator.h"

namespace ds {

namespace {

// Counts in scripts are small; anything beyond this is a typo, not a plan.
constexpr int64_t kMaxCount = 10'000'000;

// The range check comes before the cast, so the value is sure to fit an int. Zero passes.
int CountArgument(const ScriptLine& line, size_t index, std::string_view what) {
  int64_t n = line.Int(index, what);
  if (n < 0 || n > kMaxCount) throw ScriptError(std::string(what) + " must be between 0 and 10000000");
  return static_cast<int>(n);
}

// An object by name, or by a slash path starting at a root or any object's name; the
// active scene is searched before the persistent one, inactive objects included.
SceneObject* FindNamedObject(Runtime& runtime, std::string_view name) {
  // For "door/lever/knob", first is "door" and rest is "lever/knob". With no slash, first is the
  // whole name; "door/" leaves rest empty and finds the door itself.
  std::string_view first = name.substr(0, name.find('/'));
  std::string_view rest = first.size() < name.size() ? name.substr(first.size() + 1) : std::string_view();
  SceneObject* found = nullptr;
  // The callback returns true to go on and false to stop. A matching object without the wanted
  // child does not end the search, so a later object of the same name can still match.
  runtime.ForEachObject([&](SceneObject& o) {
    if (o.IsDestroyed() || o.name() != first) return true;
    found = rest.empty() ? &o : o.FindChild(rest);
    return found == nullptr;
  });
  return found;
}

std::string ObjectName(const ScriptLine& line, size_t index) {
  const std::string& w = line.word(index);
  if (w.size() < 2 || w[0] != '@') throw ScriptError("expected @NAME, not '" + w + "'");
  return w.substr(1);
}

}  // namespace

// The point holds for the moment of the call; once frames run and the object or camera moves, ask
// again.
Vec2 ScriptRunner::ScreenPointOf(Runtime& runtime, const std::string& name) const {
  SceneObject* object = FindNamedObject(runtime, name);
  if (!object) throw ScriptError("no object named '" + name + "'");
  std::optional<Vec2> at = LocateOnScreen(*object);
  if (!at) throw ScriptError("'" + name + "' is not on the screen (inactive, behind the camera, or no camera sees it)");
  return *at;
}

// The runner owns neither the streams nor what the environment points to, so they must outlive it.
ScriptRunner::ScriptRunner(ScriptEnvironment environment, std::ostream& out, std::ostream& err)
    : env_(std::move(environment)), out_(out), err_(err) {}

int ScriptRunner::RunFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    err_ << path << ": cannot read the script file\n";
    return kExitScriptError;
  }
  std::stringstream text;
  text << file.rdbuf();
  return RunText(text.str(), path);
}

int ScriptRunner::RunText(std::string_view text, std::string_view origin) {
  int number = 0;
  size_t pos = 0;
  // Trace "a\nb", size 3: the first line ends at 1 and pos becomes 2; the second ends at 3 and pos
  // becomes 4, which ends the loop. Text that ends in a newline gives one last empty line, which
  // is skipped.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    // Blank and comment lines count too, so the number in an error matches the line in the file.
    ++number;
    ScriptLine line(ScriptLine::Parse(text.substr(pos, end - pos), number));
    pos = end + 1;
    if (line.empty()) continue;
    try {
      Execute(line);
    } catch (const ScriptError& e) {
      // Earlier output goes out first, so it stands before the error when both streams share a
      // terminal.
      out_.flush();
      err_ << origin << ":" << number << ": " << e.what() << "\n";
      return kExitScriptError;
    }
    out_.flush();
    // A quit, from the script or from the game, skips the remaining lines and still returns
    // kExitOk.
    if (env_.host && env_.host->QuitRequested()) break;
  }
  return kExitOk;
}

// The line must have at least one word, since word 0 is the command; RunText skips empty lines
// before calling.
void ScriptRunner::Execute(const ScriptLine& line) {
  if (!env_.host) throw ScriptError("no host to run the script on");
  Host& host = *env_.host;
  Runtime& runtime = host.runtime();
  Input& input = runtime.input();
  const std::string& command = line.word(0);

  // time ---------------------------------------------------------------------------
  if (command == "step") {
    line.ExpectCount(2, "step N");
    host.StepFixed(CountArgument(line, 1, "the number of fixed steps"));
  } else if (command == "frames") {
    line.ExpectCount(2, "frames N");
    host.RunFrames(CountArgument(line, 1, "the number of frames"));
  } else if (command == "wait") {
    line.ExpectCount(2, "wait SECONDS");
    double seconds = line.Number(1, "the number of seconds");
    if (seconds < 0 || seconds > 1e6) throw ScriptError("the number of seconds must be between 0 and 1000000");
    host.RunGameSeconds(seconds);
  } else if (command == "clock") {
    if (!env_.clock) throw ScriptError("the local clock is not under script control on this host");
    line.ExpectAtLeast(2, "clock +MINUTES | clock -MINUTES | clock set YYYY-MM-DD HH:MM:SS");
    if (line.word(1) == "set") {
      // The date and the time are two words, so the rest of the line is parsed as one text.
      auto moment = ParseClockText(line.RestAfter(2));
      if (!moment) throw ScriptError("clock set needs a date and time like 2026-01-01 12:00:00");
      env_.clock->Set(*moment);
    } else {
      line.ExpectCount(2, "clock +MINUTES | clock -MINUTES");
      const std::string& w = line.word(1);
      // The sign is required, so a bare "clock 30" is an error and cannot be mistaken for a time
      // to set.
      if (w.empty() || (w[0] != '+' && w[0] != '-'))
        throw ScriptError("clock takes +MINUTES or -MINUTES, not '" + w + "'");
      double minutes = line.Number(1, "the minutes");
      if (std::fabs(minutes) > 1e8) throw ScriptError("the minutes must be within 100000000");
      // Fractions of a minute work: +1.5 gives 90 seconds. At the limit the product is 6000000000,
      // which needs 64 bits.
      env_.clock->AdvanceSeconds(static_cast<int64_t>(std::llround(minutes * 60)));
    }

  // scenes and tuning ----------------------------------------------------------------
  } else if (command == "load") {
    line.ExpectCount(2, "load SCENE");
    if (!runtime.FindSceneDefinition(line.word(1))) throw ScriptError("no scene named '" + line.word(1) + "' in the build");
    runtime.LoadScene(line.word(1));
    // Applied here so that the next line works with the new scene without a frame having to run
    // first.
    runtime.ApplyPendingLoad();
  } else if (command == "tune") {
    line.ExpectAtLeast(3, "tune KEY VALUE");
    Service<RemoteConfig>::Get().SetValue(line.word(1), line.RestAfter(2));
  } else if (command == "store") {
    line.ExpectAtLeast(2, "store set KEY int|float|text VALUE | store delete KEY | store delete-all");
    KeyValueStore& store = Service<KeyValueStore>::Get();
    const std::string& sub = line.word(1);
    if (sub == "delete-all") {
      line.ExpectCount(2, "store delete-all");
      store.DeleteAll();
    } else if (sub == "delete") {
      line.ExpectCount(3, "store delete KEY");
      store.DeleteKey(line.word(2));
    } else if (sub == "set") {
      // Five words are the minimum because a text value may hold spaces: "store set title text
      // Deep Shaft" stores "Deep Shaft".
      line.ExpectAtLeast(5, "store set KEY int|float|text VALUE");
      const std::string& key = line.word(2);
      const std::string& type = line.word(3);
      if (type == "int") {
        line.ExpectCount(5, "store set KEY int VALUE");
        int64_t v = line.Int(4, "the value");
        // Checked before the cast, so 2147483648 is refused instead of being stored as another
        // number.
        if (v < INT32_MIN || v > INT32_MAX) throw ScriptError("the value does not fit a 32-bit integer");
        store.SetInt(key, static_cast<int32_t>(v));
      } else if (type == "float") {
        line.ExpectCount(5, "store set KEY float VALUE");
        store.SetFloat(key, static_cast<float>(line.Number(4, "the value")));
      } else if (type == "text") {
        store.SetString(key, line.RestAfter(4));
      } else {
        throw ScriptError("the store type must be int, float or text, not '" + type + "'");
      }
    } else {
      throw ScriptError("unknown store command '" + sub + "'");
    }

  // input ----------------------------------------------------------------------------
  } else if (command == "press" || command == "move") {
    Vec2 at;
    // Two words mean @NAME; any other count must be X Y, so a bare "press" fails with the usage
    // text.
    if (line.size() == 2) {
      at = ScreenPointOf(runtime, ObjectName(line, 1));
    } else {
      line.ExpectCount(3, command + " X Y | " + command + " @NAME");
      at = {static_cast<float>(line.Number(1, "X")), static_cast<float>(line.Number(2, "Y"))};
    }
    if (command == "press")
      input.PointerDown(at);
    else
      input.PointerMove(at);
  } else if (command == "release") {
    line.ExpectCount(1, "release");
    // The pointer lifts where it last was. With no frame since the press, the game gets both in
    // one frame and GetPointer stays false.
    input.PointerUp(input.pointerPosition());
  } else if (command == "tap") {
    line.ExpectCount(2, "tap @NAME");
    // The object is located once, before the press, so the release lands on the same point even if
    // the press moves or removes it.
    Vec2 at = ScreenPointOf(runtime, ObjectName(line, 1));
    // A tap is a press and a release on consecutive frames, as a finger gives them.
    input.PointerDown(at);
    // Without this frame, one BeginFrame would latch press and release together and the tap would
    // never read as held.
    host.RunFrames(1);
    input.PointerUp(at);
    host.RunFrames(1);
  } else if (command == "finger") {
    line.ExpectCount(3, "finger DX DY");
    Vec2 delta{static_cast<float>(line.Number(1, "DX")), static_cast<float>(line.Number(2, "DY"))};
    GestureSystem::Current().InjectFingerUpdate(delta);

  // adverts --------------------------------------------------------------------------
  } else if (command == "ad") {
    if (!env_.ads) throw ScriptError("adverts are not scripted on this host");
    line.ExpectCount(3, "ad ready true|false | ad result finished|skipped|failed");
    const std::string& sub = line.word(1);
    if (sub == "ready") {
      bool ready = line.Bool(2, "ad ready");
      env_.ads->SetRewardedReady(ready);
      env_.ads->SetInterstitialReady(ready);
    } else if (sub == "rewarded-ready") {
      env_.ads->SetRewardedReady(line.Bool(2, "ad rewarded-ready"));
    } else if (sub == "interstitial-ready") {
      env_.ads->SetInterstitialReady(line.Bool(2, "ad interstitial-ready"));
    } else if (sub == "result") {
      const std::string& r = line.word(2);
      if (r == "finished")
        env_.ads->SetNextRewardedResult(RewardedAdResult::Finished);
      else if (r == "skipped")
        env_.ads->SetNextRewardedResult(RewardedAdResult::Skipped);
      else if (r == "failed")
        env_.ads->SetNextRewardedResult(RewardedAdResult::Failed);
      else
        throw ScriptError("ad result must be finished, skipped or failed, not '" + r + "'");
    } else {
      throw ScriptError("unknown ad command '" + sub + "'");
    }

  // output ---------------------------------------------------------------------------
  } else if (command == "print") {
    line.ExpectAtLeast(2, "print scene|store|events|ads|audio|haptics|clock|tuning KEY|@NAME");
    const std::string& what = line.word(1);
    if (what == "scene") {
      line.ExpectCount(2, "print scene");
      Scene* scene = runtime.ActiveScene();
      // With no active scene this prints an empty name and build index -1 instead of failing.
      out_ << SceneJson(scene ? scene->name() : "", scene ? scene->buildIndex() : -1, runtime.time().frameCount,
                        runtime.time().time)
           << "\n";
    } else if (what == "store") {
      line.ExpectCount(2, "print store");
      out_ << StoreJson(Service<KeyValueStore>::Get().Entries()) << "\n";
    } else if (what == "events") {
      line.ExpectCount(2, "print events");
      out_ << EventsJson(Service<EventService>::Get().Outbox()) << "\n";
    } else if (what == "ads") {
      line.ExpectCount(2, "print ads");
      if (!env_.ads) throw ScriptError("adverts are not scripted on this host");
      out_ << AdsJson(*env_.ads) << "\n";
    } else if (what == "audio") {
      line.ExpectCount(2, "print audio");
      if (!env_.audio) throw ScriptError("sound is not recorded on this host");
      out_ << AudioJson(*env_.audio) << "\n";
    } else if (what == "haptics") {
      line.ExpectCount(2, "print haptics");
      if (!env_.haptics) throw ScriptError("haptics are not recorded on this host");
      out_ << HapticsJson(*env_.haptics) << "\n";
    } else if (what == "clock") {
      line.ExpectCount(2, "print clock");
      // Reads the LocalClock service and not env_.clock, so it does not depend on the clock being
      // under script control.
      out_ << ClockJson(FormatClockText(Service<LocalClock>::Get().Now())) << "\n";
    } else if (what == "tuning") {
      line.ExpectCount(3, "print tuning KEY");
      // Calling an empty std::function would throw another exception type, so it is tested first;
      // a missing function and an unknown key end in the same ScriptError.
      std::optional<TuningReading> reading = env_.readTuning ? env_.readTuning(line.word(2)) : std::nullopt;
      if (!reading) throw ScriptError("no tuning accessor reads '" + line.word(2) + "'");
      out_ << TuningJson(line.word(2), *reading) << "\n";
    } else if (what.size() > 1 && what[0] == '@') {
      line.ExpectCount(2, "print @NAME");
      std::string name = ObjectName(line, 1);
      // Looked up directly and not through ScreenPointOf, so inactive or off-screen objects can be
      // printed too.
      SceneObject* object = FindNamedObject(runtime, name);
      if (!object) throw ScriptError("no object named '" + name + "'");
      out_ << ObjectJson(*object) << "\n";
    } else {
      throw ScriptError("unknown print target '" + what + "'");
    }
  } else if (command == "screenshot") {
    line.ExpectAtLeast(2, "screenshot FILE");
    std::string path = line.RestAfter(1);
    std::string error;
    bool written = host.TakeScreenshot(path, error);
    // Not fatal: the same script runs on both hosts, and only the window has a picture.
    if (!written) err_ << "screenshot: " << error << "\n";
    // Written on failure as well, so the command gives its JSON line on either host.
    out_ << ScreenshotJson(path, written, error) << "\n";
  } else if (command == "quit") {
    line.ExpectCount(1, "quit");
    host.Quit();
  } else {
    throw ScriptError("unknown command '" + command + "'");
  }
}

}  // namespace ds
