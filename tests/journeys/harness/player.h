#pragma once

#include <functional>

#include "engine/core/date_time.h"
#include "engine/core/describe.h"
#include "journeys/harness/steered.h"

namespace Korvan {

class Journey;

struct PlayerSetup {
  // In place of the first scene; it may be one of tests/content/.
  std::string scene;
  int seed = 1;
  // Has yet to accept the privacy notice, which covers the menu until then.
  bool newcomer = false;
  // More options of korvan-drive, and more environment.
  std::vector<std::string> options;
  OrderedMap<std::string, std::string> environment;
};

// One korvan-drive process on a profile of its own. The steps chain:
//
//   alice.Tap("CLANS").Tap("Name").Type("Wolves").Tap("CREATE").UntilText("created");
class Player : public Steered {
 public:
  Player(Journey& journey, const std::string& name, PlayerSetup setup);

  // Any command of korvan-drive.
  Player& Do(std::string_view command);
  Player& Wait(double seconds);
  // "scene MENU", "gone Loading"... Against a server it also outlasts a busy machine.
  Player& Until(std::string_view condition);
  Player& UntilScene(const std::string& name) { return Until("scene " + name); }
  Player& UntilText(const std::string& text) { return Until("text " + text); }
  Player& UntilLog(const std::string& text) { return Until("log " + text); }
  // For what no `until` command can wait for.
  Player& Await(std::string_view what, const std::function<bool()>& holds);
  // Both wait until the target can be tapped.
  Player& Tap(const std::string& target) { return Until("tappable " + target).Do("tap " + target); }
  Player& Down(const std::string& target) { return Until("tappable " + target).Do("down " + target); }
  Player& Type(const std::string& text) { return Do("type " + text); }
  Player& Press(const std::string& key) { return Do("key " + key); }
  Player& Hold(const std::string& key, double seconds);
  Player& SetPref(const std::string& key, const Json& value);

  std::vector<std::string> Texts() { return FromJson<std::vector<std::string>>(Ask("texts")); }
  // Whether a visible text contains this.
  bool Sees(std::string_view text);
  // In this run, since the last "clear-log".
  int Logged(const std::string& text) { return FromJson<int>(Ask("logged " + text)); }
  // The game second of the first such line, once there is one.
  double LoggedAt(const std::string& text) { return UntilLog(text).Ask("logged-at " + text).AsDouble(); }
  // Of the game's own clock, which a process that falls behind real time keeps to all the same.
  double GameSeconds() { return Ask("stats")["frames"].AsDouble() / 60; }
  template <class T = std::string>
  T Get(const std::string& path, const std::string& component, const std::string& field) {
    return FromJson<T>(Ask("get " + path + ' ' + component + ' ' + field));
  }
  bool IsActive(const std::string& path) { return Get<bool>(Quoted(path), "Object", "active"); }
  Vec3 PlaceOf(const std::string& path) { return Get<Vec3>(Quoted(path), "Object", "position"); }
  std::string TextOf(const std::string& path) { return Get(Quoted(path), "Text", "text"); }
  // Of the own character.
  Vec3 Place() { return FromJson<Vec3>(Ask("character")["position"]); }
  // What can be tapped, of the things with this in their path.
  std::vector<std::string> Buttons(std::string_view part = {});
  // No visible text is clipped or lacks a glyph.
  Player& ExpectCleanTexts();
  // As if the menu had paid this version's gift already, so that it adds nothing to a count. In the menu.
  Player& GiftedForThisVersion() {
    return SetPref("RedeemedUpdateRewardVersions", Json::List{TextOf("Version").substr(1)});
  }
  // As if today's daily gift had been taken, so that a later load's calendar neither covers the menu nor
  // pays.
  Player& TookTodaysGift();
  // That and this version's gift, with a popup of either that is open already claimed. In the menu.
  Player& PastTheGifts();
  template <class T = int>
  T Pref(const std::string& key) {
    return FromJson<T>(Ask("pref " + key));
  }

  // After Quit or Kill, with the same saves and a clock that has not gone back.
  Player& Start();
  // The game's own way out. Harmless when the game has taken it already.
  Player& Quit();
  Player& Kill();
  Player& Restart() { return Quit().Start(); }

  // Any others fail the journey.
  void ExpectFaults(int count) { expectedFaults += count; }
  std::string ProfileFolder() const;

  // Takes effect at the next start.
  PlayerSetup setup;

 private:
  friend class Journey;
  static std::string Quoted(const std::string& path) { return '"' + path + '"'; }
  void RememberClock();
  void CheckFaults() const;

  Journey& journey;
  DateTime lastClock;
  int expectedFaults = 0;
};

// So that a failed comparison shows the value.
void PrintTo(const Json& json, std::ostream* stream);

}  // namespace Korvan
