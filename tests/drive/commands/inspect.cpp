/*
 * Lets a script read the running game's state, mostly as JSON. Object queries find an object by
 * its path, then read its placement or a component's field through the engine's type information.
 * Log, timing and film figures are held by the Session between commands, so clear-log and
 * clear-stats mark where a new measurement begins.
 */
#include <unistd.h>

#include <fstream>

#include "drive/session.h"
#include "drive/targets.h"
#include "engine/content/scenes.h"
#include "engine/core/component.h"
#include "engine/core/fault.h"
#include "engine/core/world.h"
#include "engine/render/drawing.h"
#include "engine/render/graphics.h"

namespace Korvan::Drive {
namespace {

// The scale is the local one, so a parent's scale does not show in it. The rotation is given as
// Euler angles.
Json Placement(const Object& object) {
  return Json::Map{{"name", object.name},
                   {"tag", object.tag},
                   {"layer", object.layer},
                   {"active", object.IsActive()},
                   {"position", ToJson(object.Position())},
                   {"rotation", ToJson(EulerAngles(object.Rotation()))},
                   {"scale", ToJson(object.LocalScale())},
                   {"children", object.ChildCount()}};
}

// The type name "Object" is answered from Placement, so its fields are the keys listed there.
// Other names must equal a component's type name exactly, and the first match decides: a second
// component of that type is not reached.
Json FieldOf(const Object& object, const std::string& type, const std::string& name) {
  if (type == "Object") {
    const Json placement = Placement(object);
    if (const Json* value = placement.Find(name)) return *value;
    Refuse("an Object has no field \"{}\"", name);
  }
  for (const auto& component : object.Components()) {
    if (component->GetType().name != type) continue;
    // Answered before the type's own fields are searched, as it belongs to the component itself.
    if (name == "enabled") return component->Enabled();
    const FieldInfo* field = component->GetType().FindField(name);
    if (!field) Refuse("a {} has no field \"{}\"", type, name);
    return field->type->write(field->In(AddressOf(*component)));
  }
  Refuse("{} has no {}", object.Path(), type);
}

const Command kGet("get", "PATH COMPONENT FIELD", [](Session&, Arguments& arguments) {
  // Taken from the end, so that the path may hold spaces: "get Canvas/Play Button Object active"
  // gives the field "active", the type "Object" and the path "Canvas/Play Button".
  const std::string field = arguments.LastWord();
  const std::string type = arguments.LastWord();
  return FieldOf(*RequireObject(arguments.Rest()), type, field);
});

const Command kScene("scene", "", [](Session&, Arguments&) { return Scenes::Current(); });

const Command kLogged("logged", "TEXT",
                      [](Session& game, Arguments& arguments) { return game.Logged(arguments.Rest()); });

// In game seconds, so that two processes' timings compare however slowly each ran.
const Command kLoggedAt("logged-at", "TEXT", [](Session& game, Arguments& arguments) {
  const std::string text = arguments.Rest();
  const auto frame = game.LoggedAt(text);
  // A text that was not logged is refused, so that it cannot pass for one logged at frame 0.
  if (!frame) Refuse("the log has no \"{}\"", text);
  return static_cast<double>(*frame) / Session::kFrameRate;
});

const Command kClearLog("clear-log", "", [](Session& game, Arguments&) { game.ClearLog(); });

const Command kShot("shot", "FILE", [](Session& game, Arguments& arguments) {
  const std::string file = arguments.Rest();
  game.Capture().SavePng(file);
});

// The second number in statm counts resident pages, not bytes. With pages of 4096 bytes, 25600 of
// them come to 100 MB.
double ResidentMegabytes() {
  long total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Keeps three decimals: 1.23456 becomes 1.235.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

const Command kStats("stats", "", [](Session& game, Arguments&) {
  return Json::Map{{"frames", game.Frames()},
                   {"faults", Faults::Count()},
                   {"logic_ms_p50", Rounded(game.LogicMilliseconds(0.5))},
                   {"logic_ms_p99", Rounded(game.LogicMilliseconds(0.99))},
                   {"draw_calls", Drawing::Stats().drawCalls},
                   {"triangles", Drawing::Stats().triangles},
                   {"objects", World::ObjectCount()},
                   {"rss_mb", Rounded(ResidentMegabytes())}};
});

const Command kFault("fault", "", [](Session& game, Arguments&) {
  // The call goes through an empty Ref. It is posted, not made here, so that it runs as the game's
  // work during the step and not as the command's.
  World::Post([] { Ref<Object>()->SetActive(true); });
  game.Step();
});

const Command kFilm("film", "on|off", [](Session& game, Arguments& arguments) {
  game.SetFilming(arguments.Choice("on", "off"));
});

const Command kFilmStats("film-stats", "", [](Session& game, Arguments&) {
  // Takes a pointer to a double member, so the counts in DrawnFrame must be doubles too. A share
  // of 0.5 asks for the median and 1 for the largest value.
  const auto of = [&](double DrawnFrame::* figure, double share) {
    return Rounded(Percentile(game.DrawnFrames(), figure, share));
  };
  return Json::Map{{"ms_p50", of(&DrawnFrame::milliseconds, 0.5)},
                   {"ms_p99", of(&DrawnFrame::milliseconds, 0.99)},
                   {"cpu_ms_p50", of(&DrawnFrame::cpuMilliseconds, 0.5)},
                   {"cpu_ms_most", of(&DrawnFrame::cpuMilliseconds, 1)},
                   {"draw_calls_most", of(&DrawnFrame::drawCalls, 1)},
                   {"triangles_p50", of(&DrawnFrame::triangles, 0.5)},
                   {"triangles_most", of(&DrawnFrame::triangles, 1)}};
});

// What the renderer holds to now, whatever a settings page shows.
const Command kGraphics("graphics", "", [](Session&, Arguments&) {
  return Json::Map{{"quality", Graphics::QualityLevel()},
                   {"drawn_quality", Graphics::DrawnQualityLevel()},
                   {"render_scale", Graphics::RenderScale()},
                   {"render_size", ToJson(Graphics::RenderSize())},
                   {"screen", ToJson(Screen::Size())},
                   {"frame_rate", Graphics::TargetFrameRate()},
                   {"shadow_distance", Graphics::ShadowDistance()}};
});

const Command kClearStats("clear-stats", "", [](Session& game, Arguments&) { game.ClearTimings(); });

}  // namespace
}  // namespace Korvan::Drive
