/*
 * Drives the clan menu's emblem editor, settings, chat, board and prize against a scripted server,
 * and checks the requests they send, what they show and the clan and player data they leave
 * behind. A test usually fills the static data, opens one part on a canvas, acts through clicks or
 * direct method calls, and then answers the request by event name. Gold and stored clan data are
 * expected to change on a reply with status 1, not on the click. Several tests act twice before
 * replying, to show that no second request goes out while one waits.
 */
#include <tuple>

#include "engine/content/resources.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/hooks.h"
#include "game/backend/requests/clans.h"
#include "game/shell/assets/asset_loader.h"
#include "game/social/clans/clan_board.h"
#include "game/social/clans/clan_chat.h"
#include "game/social/clans/clan_emblem.h"
#include "game/social/clans/clan_settings.h"
#include "game/social/clans/color_pick.h"
#include "game/social/social_test.h"

namespace Korvan {
namespace {

// The own clan's editors, chat, board and prize, as the test scene "Clan Extras" places them.
class ClanExtras : public SocialTest {
 protected:
  // The session and the clan exist before any part is opened. With rank 2 the chat rows get a pin
  // button; the chat test lowers the rank to 0 to see a row without it.
  ClanExtras() {
    BeginSession();
    ExternalDatabase::clanId = "wolves";
    ExternalDatabase::clanRank = 2;
  }

  // The part's own line, such as "use: menu/clans/chat".
  void Open(std::string_view part) {
    // The part is the inside of a one-line mapping, and the triple braces put one literal pair
    // around it. The row pool is built with every part, whether or not that part shows a board.
    root = Build(fmt::format(R"(
      use: ui/canvas
      name: Menu
      children:
        - {{{}}}
        - {{name: Pools, DvObjectPooler: {{pools: [{{name: ClanBoardRow, templateObject: Prefabs/UIElements/ClanBoardRow}}]}}}})",
                             part));
    Step(2);
  }
  void OpenEmblems() {
    Open("use: menu/clans/emblem, ClanEmblemManager: {iconPath: ClanTest/Emblems}");
    // The editor is looked up while it may still be inactive and switched on afterwards; half a
    // second then passes before a test reads its items.
    editor = Find<ClanEmblemManager>(Include::Inactive);
    editor->Self().SetActive(true);
    Play(0.5);
  }
  // Also when inactive.
  Ref<Object> Inside(std::string_view path) const { return root->Resolve(path); }
  Json Sent(std::string_view event) const { return server->Last(event); }
  static void Reply(Ref<ScriptedServer>& server, std::string_view event, std::string_view record) {
    server->Reply(event, record);
    Step();
  }
  static Color Tint(std::string_view path) { return FindObject(path)->Get<Image>()->GetColor(); }
  Ref<Object> root;
  Ref<ClanEmblemManager> editor;

  static std::vector<std::string> Rows(std::string_view list) {
    std::vector<std::string> lines;
    for (const Ref<Object>& row : FindObject(list)->Children())
      if (row->IsActive()) lines.push_back(row->GetInChildren<Text>()->GetText());
    return lines;
  }
};

// Alpha is not compared. The tolerance is finer than one 8-bit step, which is about 0.0039, so
// neighbouring byte values still count as different.
bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

TEST_F(ClanExtras, ColoursConvertBetweenRgbAndHsvOnWholeSteps) {
  // Channels are taken in whole 255ths: 0.5 becomes 127.5, is cut to 127 and gives a value of
  // 127/255, not 0.5. Grey and black have no hue, and 0 is expected for them.
  const struct {
    Color rgb;
    double h, s, v;
  } cases[] = {{{1, 0, 0}, 0, 1, 1},
               {{0, 0, 1}, 240, 1, 1},
               {{0.5f, 0.5f, 0.5f}, 0, 0, 127 / 255.0},
               {{0, 0, 0}, 0, 0, 0},
               {{1, 0, 1}, 300, 1, 1}};
  for (const auto& [rgb, h, s, v] : cases) {
    const HsvColor hsv = ColorPickUtil::ConvertRgbToHsv(rgb);
    EXPECT_NEAR(hsv.H, h, 1e-9) << rgb.Hex();
    EXPECT_NEAR(hsv.S, s, 1e-9) << rgb.Hex();
    EXPECT_NEAR(hsv.V, v, 1e-9) << rgb.Hex();
  }
  // Hue 360 wraps round to the red of 0. With saturation 0 the hue has no effect, and alpha is
  // passed through unchanged.
  EXPECT_TRUE(Near(ColorPickUtil::ConvertHsvToRgb(360, 1, 1, 1), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(ColorPickUtil::ConvertHsvToRgb(120, 1, 0.5, 1), {0, 0.5f, 0, 1}));
  EXPECT_TRUE(Near(ColorPickUtil::ConvertHsvToRgb(200, 0, 0.25, 1), {0.25f, 0.25f, 0.25f, 1}));
  EXPECT_EQ(ColorPickUtil::ConvertHsvToRgb(30, 1, 1, 0.4f).a, 0.4f);

  // The hue strip has one pixel per degree, 360 across, and the value strip is 100 pixels high.
  // Right to left puts hue 0 in the last column, 359. Row 99 is the bottom one, so rows count from
  // the top.
  const Pixels hue = ClanColorPickUIImage::Strip(ColorTypes::Hue, SliderDirection::RightToLeft, 0, 1, 1);
  EXPECT_EQ(hue.width, 360);
  EXPECT_EQ(hue.At(359, 0).Hex(), "#FF0000FF") << "the first hue at the far end";
  const Pixels value =
      ClanColorPickUIImage::Strip(ColorTypes::Value, SliderDirection::BottomToTop, 120, 1, 1);
  EXPECT_EQ(value.height, 100);
  EXPECT_EQ(value.At(0, 99).Hex(), "#000000FF") << "black at the bottom";
  EXPECT_THROW(ClanColorPickUIImage::Strip(ColorTypes::Candy, SliderDirection::LeftToRight, 0, 0, 0),
               std::logic_error);
}

TEST_F(ClanExtras, APickedColourTintsThePreviewAndEverySliderMoveCounts) {
  ExternalDatabase::clanColor = std::vector<float>{255, 255, 255};
  OpenEmblems();
  EXPECT_TRUE(Near(ClanColorPickMain::tempColor, {1, 1, 1, 1})) << "the clan's own tint, clamped";

  const auto slider = [](std::string_view channel) {
    return FindObject(fmt::format("Picker/{}/Channel/Slider", channel))->Get<Slider>();
  };
  EXPECT_EQ(slider("Saturation")->Value(), 0);
  EXPECT_EQ(slider("Value")->Value(), 1);
  // Each slider was pushed a value it had, or a new one; either way the player's next move counts.
  for (const auto& [channel, value, picked] : {std::tuple{"Saturation", 1.f, Color{1, 0, 0, 1}},
                                               {"Hue", 0.5f, {0, 1, 1, 1}},
                                               {"Value", 0.5f, {0, 0.5f, 0.5f, 1}},
                                               {"Hue", 0.f, {0.5f, 0, 0, 1}}}) {
    // The moves build on one another: full saturation at hue 0 gives red, hue 0.5 is 180 degrees
    // and gives cyan, value 0.5 halves that to 0, 0.5, 0.5, and hue 0 then leaves half red.
    slider(channel)->SetValue(value);
    EXPECT_TRUE(Near(ClanColorPickMain::tempColor, picked))
        << channel << ' ' << ClanColorPickMain::tempColor.Hex();
  }
  EXPECT_TRUE(Near(Tint("Preview/Emblem"), {0.5f, 0, 0, 1}));
}

TEST_F(ClanExtras, AnUntouchedEmblemKeepsItsTintAndIsPaidWhenTheServerAccepts) {
  Database::Gold = 30;
  ExternalDatabase::clanIcon = "2";
  ExternalDatabase::clanColor = std::vector<float>{0.2f, 0.4f, 0.6f};
  OpenEmblems();
  editor->ShowIcon("3", editor->Items().at(2));
  editor->SaveAndExit();
  EXPECT_EQ(Sent("MODIFY_CLAN_ICON")["icon"], 3);
  // The tint must go out as the stored floats, because no slider was touched; a round trip through
  // whole 255ths could change it.
  EXPECT_EQ(Sent("MODIFY_CLAN_ICON")["color"], ToJson(std::vector{0.2f, 0.4f, 0.6f}));
  EXPECT_EQ(Database::Gold, 30);
  Reply(server, "MODIFY_CLAN_ICON", R"({"status": 1})");
  EXPECT_EQ(Database::Gold, 10);
  EXPECT_EQ(ExternalDatabase::clanIcon.Get(), "3");

  editor->Self().SetActive(true);
  Play(0.5);
  EXPECT_EQ(editor->Items().size(), 4U) << "made once, from 1 to the last of five pictures";
  // The first save cost 20 and took the gold from 30 to 10. That no longer covers the price, so
  // the editor tells the player and the request count stays at 1.
  editor->SaveAndExit();
  EXPECT_EQ(TextOf("ClanInfo/Window/Body/Message"), "You have not enough money");
  EXPECT_EQ(server->Count("MODIFY_CLAN_ICON"), 1);
}

TEST_F(ClanExtras, CancellingBringsBackTheClansEmblemAndTint) {
  ExternalDatabase::clanIcon = "1";
  // A clan without a stored tint gets white, which is why cancelling leads back to 1, 1, 1.
  ExternalDatabase::clanColor = std::vector<float>{};
  OpenEmblems();
  editor->ShowIcon("4", editor->Items().at(3));
  FindObject("Picker/Hue/Channel/Slider")->Get<Slider>()->SetValue(0.3f);
  editor->ClearChangesExit();
  EXPECT_EQ(Inside("Preview/Emblem")->Get<Image>()->GetSprite()->Name(), "1");
  EXPECT_TRUE(Near(ClanColorPickMain::tempColor, {1, 1, 1, 1}));
  EXPECT_FALSE(editor->Self().ActiveSelf());
  EXPECT_FALSE(editor->Items().at(3)->FindChild("Selected")->ActiveSelf());
}

class ClanSettingsPanel : public ClanExtras {
 protected:
  // The data is written before the panel is switched on, so that the panel fills itself from these
  // values.
  void OpenSettings(int gold, int limit = 30, bool bought = false) {
    Database::Gold = gold;
    ExternalDatabase::clanMaxCount = limit;
    ExternalDatabase::clanHasPrivate = bought;
    ExternalDatabase::clanVisibility = true;
    ExternalDatabase::clanDescription = "We howl";
    ExternalDatabase::clanCountry = "Turkey";
    Open("use: menu/clans/settings");
    Inside("ClanSettings")->SetActive(true);
    Step();
    panel = Find<ClanSettings>();
  }
  static bool Shown(std::string_view path) { return bool(FindObject(path)); }
  static std::string Told() { return TextOf("ClanInfo/Window/Body/Message"); }

  Ref<ClanSettings> panel;
};

TEST_F(ClanSettingsPanel, TwoQuickBoostsPayOnceAndOnlyWhenTheServerAccepts) {
  OpenSettings(850);
  EXPECT_TRUE(Shown("Limits/To40"));
  EXPECT_FALSE(Shown("Limits/To50"));
  // 850 gold would pay for two boosts of 250, so the single request comes from the first one still
  // waiting, not from a lack of gold. After the reply 600 is left.
  panel->BoostMemmberCount(1);
  panel->BoostMemmberCount(1);
  EXPECT_EQ(server->Count("BOOST_MY_CLAN"), 1);
  Reply(server, "BOOST_MY_CLAN", R"({"status": 1, "code": 4})");
  EXPECT_EQ(Database::Gold, 600);
  EXPECT_EQ(Told(), "Now your clan max player count is 40 !");
  EXPECT_EQ(ExternalDatabase::clanMaxCount, 40);
  EXPECT_FALSE(Shown("Limits/To40"));

  // Level 7 goes to the server as it is. The refusal must free the panel for the next boost, level
  // 2, which costs 500 and leaves 100.
  panel->BoostMemmberCount(7);
  EXPECT_EQ(Sent("BOOST_MY_CLAN")["boost_level"], 7);
  Reply(server, "BOOST_MY_CLAN", R"({"status": 0})");
  EXPECT_EQ(Database::Gold, 600) << "a refused boost costs nothing";
  panel->BoostMemmberCount(2);
  Reply(server, "BOOST_MY_CLAN", R"({"status": 1})");
  EXPECT_EQ(Database::Gold, 100);
  EXPECT_FALSE(Shown("Limits/To50"));

  // 100 is below the 500 that level 2 costs, so the panel answers by itself. The three requests
  // are those for levels 1, 7 and 2.
  panel->BoostMemmberCount(2);
  EXPECT_EQ(Told(), "You don't have enough gold for boost max clan member count!");
  EXPECT_EQ(server->Count("BOOST_MY_CLAN"), 3);
}

TEST_F(ClanSettingsPanel, ALimitNoPurchaseGivesOffersTheFirstBoost) {
  OpenSettings(0, 35);
  EXPECT_TRUE(Shown("Limits/To40"));
  EXPECT_FALSE(Shown("Limits/To50"));
}

TEST_F(ClanSettingsPanel, BoughtVisibilityAndSavedTextsAreWhatTheNextSaveStartsFrom) {
  OpenSettings(80);
  EXPECT_TRUE(Shown("Unlock"));
  EXPECT_FALSE(Shown("Visibility"));
  // A purchase sends the full set of properties, so the stored texts and the visibility have to
  // travel with the new flag. The second call sends nothing while the first waits.
  panel->BoostPrivate();
  panel->BoostPrivate();
  EXPECT_EQ(Sent("CHANGE_CLAN_PROPERTY")["clan_id"], "wolves");
  EXPECT_EQ(Sent("CHANGE_CLAN_PROPERTY")["clan_description"], "We howl");
  EXPECT_EQ(Sent("CHANGE_CLAN_PROPERTY")["clan_location"], "Turkey");
  EXPECT_EQ(Sent("CHANGE_CLAN_PROPERTY")["clan_visibility"], true);
  EXPECT_EQ(Sent("CHANGE_CLAN_PROPERTY")["clan_hasprivate"], true);
  Reply(server, "CHANGE_CLAN_PROPERTY", R"({"status": 1})");
  EXPECT_EQ(server->Count("CHANGE_CLAN_PROPERTY"), 1);
  EXPECT_EQ(Database::Gold, 0);
  EXPECT_TRUE(Shown("Visibility"));
  EXPECT_FALSE(Shown("Visibility/Box/Tick"));

  // The tick means hidden: it is off while clan_visibility is true, and with the tick set a save
  // sends false.
  Click("Visibility");
  EXPECT_TRUE(Shown("Visibility/Box/Tick"));
  Find<InputField>()->SetText("  Night hunters ");
  panel->SaveClanStettings();
  Reply(server, "CHANGE_CLAN_PROPERTY", R"({"status": 1, "code": 0})");
  EXPECT_EQ(Told(), "Successfully changed clan Settings!");
  // The description is sent with its outer spaces, unlike a chat message, which is trimmed.
  EXPECT_EQ(Sent("CHANGE_CLAN_PROPERTY")["clan_description"], "  Night hunters ");

  // Switching the panel off and on makes it fill itself again. The save that follows sends the
  // accepted text and flags only if the reply stored them.
  Inside("ClanSettings")->SetActive(false);
  Inside("ClanSettings")->SetActive(true);
  Step();
  panel->SaveClanStettings();
  EXPECT_EQ(Sent("CHANGE_CLAN_PROPERTY")["clan_description"], "  Night hunters ");
  EXPECT_EQ(Sent("CHANGE_CLAN_PROPERTY")["clan_visibility"], false);
  EXPECT_EQ(Sent("CHANGE_CLAN_PROPERTY")["clan_hasprivate"], true);
  EXPECT_TRUE(Shown("Visibility/Box/Tick"));

  // Text of nothing but spaces counts as empty. It is reported although the third request has had
  // no reply yet, and the count stays at 3.
  Find<InputField>()->SetText("   ");
  panel->SaveClanStettings();
  EXPECT_EQ(Told(), "Clan Description can't be empty!");
  EXPECT_EQ(server->Count("CHANGE_CLAN_PROPERTY"), 3);
}

TEST_F(ClanSettingsPanel, VisibilityCostsEightyGold) {
  OpenSettings(79);
  panel->BoostPrivate();
  EXPECT_EQ(Told(), "You don't have enough gold to unlock account visibility option!");
  EXPECT_EQ(server->Count("CHANGE_CLAN_PROPERTY"), 0);
}

class ClanChatArea : public ClanExtras {
 protected:
  void OpenChat() {
    Open("use: menu/clans/chat");
    chat = Find<ClanChat>();
  }
  // One record shape serves for pushes, history entries and the pinned message alike. The rank
  // picks the name's colour; left out, it is 0, which gives aqua.
  static std::string Push(std::string_view id, std::string_view name, std::string_view text, int rank = 0) {
    return Json(Json::Map{{"idnumber", "sender"},
                          {"username", name},
                          {"message", text},
                          {"message_id", id},
                          {"rank", rank}})
        .Dump();
  }
  static std::vector<std::string> Lines() { return Rows("Messages/Viewport/Content"); }

  Ref<ClanChat> chat;
};

TEST_F(ClanChatArea, ALineShowsTheSendersNameAndMessageAsTyped) {
  EXPECT_EQ(ClanChat::DisplayLine("<b><color=\"{color}\">{playername}:</color></b> {message}", 1, "B", "hi"),
            "<b><color=\"green\">B:</color></b> hi");
  // Names and messages may hold placeholders or tags of their own. A name of {message} must stay
  // as typed, so filled-in text is not searched for placeholders again, and PlainText drops only
  // the template's own tags.
  const struct {
    int rank;
    std::string name, message, shown;
  } cases[] = {{2, "A", "x", "A: x"},
               {0, "{message}", "hi", "{message}: hi"},
               {7, "<b>Zed</b>", "<color=red>{color}", "<b>Zed</b>: <color=red>{color}"},
               {1, "ชื่อยาวมากของผู้เล่น", "こんにちは", "ชื่อยาวมากของผู้เล่น: こんにちは"}};
  OpenChat();
  const Ref<Text> line = Inside("Pinned/Line")->Get<Text>();
  for (const auto& [rank, name, message, shown] : cases) {
    line->SetText(ClanChat::DisplayLine("<b><color=\"{color}\">{playername}:</color></b> {message}", rank,
                                        name, message));
    EXPECT_EQ(line->PlainText(), shown) << name;
  }
  EXPECT_EQ(ClanChat::GetMessageColor(2), std::string("red"));
  EXPECT_EQ(ClanChat::GetMessageColor(-1), std::string("aqua"));
  const std::string id = ClanChat::GenerateMessageID();
  EXPECT_EQ(id.size(), 32U);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(id, ClanChat::GenerateMessageID());
}

TEST_F(ClanChatArea, TheHistoryLoadsOncePerClanUnderPushesAndWithoutRepeats) {
  OpenChat();
  server->Push("NEW_CLAN_MESSAGE", Push("m3", "cem", "early"));
  chat->ShowMessages();
  chat->ShowMessages();
  EXPECT_EQ(server->Count("GET_MESSAGES"), 1) << "a push before the first load does not stop it";
  // The list holds m1 twice and one entry with an empty id, which is kept as a row of its own. The
  // fifth record is the pinned message.
  Reply(server, "GET_MESSAGES",
        fmt::format(R"({{"status": 1, "clan_messages": [{}, {}, {}, {}],
                                               "pinned_message": {}}})",
                    Push("m1", "ann", "first", 2), Push("", "bob", "no id"), Push("m1", "ann", "again", 2),
                    Push("m3", "cem", "early"), Push("m1", "ann", "first", 2)));
  Play(0.2);
  // Newest first: the later of two with one id stays, and the pushed one is not listed again.
  EXPECT_THAT(Lines(), testing::ElementsAre(R"(<b><color="aqua">cem:</color></b> early)",
                                            R"(<b><color="red">ann:</color></b> again)",
                                            R"(<b><color="aqua">bob:</color></b> no id)"));
  EXPECT_TRUE(FindObject("Pinned"));
  server->Push("NEW_CLAN_MESSAGE", Push("m1", "ann", "first", 2));
  server->Push("NEW_CLAN_MESSAGE", Push("m4", "bob", "latest"));
  Step();
  EXPECT_EQ(Lines().size(), 4U);
  EXPECT_EQ(Lines().front(), R"(<b><color="aqua">bob:</color></b> latest)");
  chat->ShowMessages();
  EXPECT_EQ(server->Count("GET_MESSAGES"), 1);

  // The loaded history belongs to one clan id, so with a new id the next ShowMessages drops the
  // rows and the pin and asks the server again.
  ExternalDatabase::clanId = "bears";
  chat->ShowMessages();
  Step();
  EXPECT_TRUE(Lines().empty()) << "the old clan's rows go";
  EXPECT_FALSE(FindObject("Pinned"));
  EXPECT_EQ(server->Count("GET_MESSAGES"), 2);
}

TEST_F(ClanChatArea, LeadersPinAndBannedPlayersOnlyRead) {
  OpenChat();
  chat->ShowMessages();
  Reply(server, "GET_MESSAGES",
        fmt::format(R"({{"status": 1, "clan_messages": [{}]}})", Push("m1", "bob", "hi")));
  Play(0.1);
  Click("ClanMessageRow(Clone)/Pin");
  EXPECT_EQ(Sent("PIN_MESSAGE")["pinned_message"]["message_id"], "m1");
  // The pinned line is drawn from the push: its rank of 1 makes the name green, although the row
  // was sent with rank 0.
  server->Push("UPDATE_PINNED_MESSAGE", Push("m1", "bob", "hi", 1));
  Step();
  EXPECT_EQ(TextOf("Pinned/Line"), R"(<b><color="green">bob:</color></b> hi)");

  ExternalDatabase::clanRank = 0;
  server->Push("NEW_CLAN_MESSAGE", Push("m2", "bob", "again"));
  Step();
  EXPECT_FALSE(FindObject("Messages/Viewport/Content")->Child(0)->FindChild("Pin")->ActiveSelf());

  Find<InputField>()->SetText("  hello there ");
  Click("Write/Send");
  EXPECT_EQ(Sent("SEND_MESSAGE")["message"], "hello there");
  EXPECT_EQ(Find<InputField>()->GetText(), "");
  EXPECT_EQ(Lines().size(), 2U) << "the own message comes as a push";
  // The first send emptied the box, and an empty text is not sent, so the count stays at 1.
  Click("Write/Send");
  EXPECT_EQ(server->Count("SEND_MESSAGE"), 1);

  // The ban takes effect when the messages are shown again: the writing row gives way to the
  // banned note.
  Database::BanType = 2;
  chat->ShowMessages();
  EXPECT_FALSE(FindObject("Write"));
  EXPECT_TRUE(FindObject("Banned"));
  chat->SendMessage();
  EXPECT_EQ(server->Count("SEND_MESSAGE"), 1);
}

TEST_F(ClanExtras, TheBoardKeepsTheServersOrderWithMedalsForTheFirstThree) {
  Open("use: menu/clans/board");
  // All clans get the same weekly_xp and the names run backwards, so a sort by name would show up
  // as a changed order.
  const auto board = [](std::string_view names) {
    Json::List clans;
    for (const auto& name : Split(names, ' '))
      clans.push_back(Json::Map{{"clan_name", name}, {"weekly_xp", 100}, {"icon", 0}});
    return Json(Json::Map{{"status", 1}, {"clans", clans}}).Dump();
  };
  Reply(server, "GET_CLAN_LEADERBOARD", board("E D C B A"));
  Play(0.3);
  const auto rows = [] {
    std::vector<std::string> shown;
    for (const Ref<Object>& row : FindObject("Board/Viewport/Content")->Children()) {
      if (!row->IsActive()) continue;
      const Ref<Object> position = row->FindChild("Place/Position");
      shown.push_back(row->FindChild("ClanName")->Get<Text>()->GetText() + ':' +
                      (position->ActiveSelf()
                           ? position->Get<Text>()->GetText()
                           : row->FindChild("Place/Medal")->Get<AssetLoader>()->assetInfo->assetName));
    }
    return shown;
  };
  EXPECT_THAT(rows(), testing::ElementsAre("E:clan_medal_gold", "D:clan_medal_silver", "C:clan_medal_bronze",
                                           "B:4", "A:5"));

  Find<ClanLeaderboardManager>()->ClanLeaderboardUpdater();
  Reply(server, "GET_CLAN_LEADERBOARD", R"({"status": 0})");
  EXPECT_EQ(rows().size(), 5U) << "a failed reply keeps the rows";
  Find<ClanLeaderboardManager>()->ClanLeaderboardUpdater();
  Reply(server, "GET_CLAN_LEADERBOARD", board("B A"));
  Play(0.3);
  EXPECT_THAT(rows(), testing::ElementsAre("B:clan_medal_gold", "A:clan_medal_silver"));
}

TEST_F(ClanExtras, ABoardRowTakesItsMedalTintAndScaleAfresh) {
  const Ref<Object> row = Build(R"({use: Prefabs/UIElements/ClanBoardRow})");
  Step();
  const Ref<ClanLeaderboardItem> item = row->Get<ClanLeaderboardItem>();
  const Shared<Sprite> blank = Resources::Load<Sprite>("ClanTest/Emblems/0");
  const Shared<Sprite> wolf = Resources::Load<Sprite>("ClanTest/Emblems/2");
  // Picture 0 is drawn at 0.8 and picture 2 at full size, so a reused row has to set the scale
  // each time. The tint of 255 is clamped to 1.
  item->SetDatas(1, blank, {255, 255, 255}, "Wolves", "300");
  Play(0.1);
  const Ref<Image> medal = row->FindChild("Place/Medal")->Get<Image>();
  EXPECT_EQ(medal->GetSprite()->Name(), "clan_medal_gold");
  EXPECT_EQ(row->FindChild("Emblem/Picture")->LocalScale(), Vec3(0.8f));
  EXPECT_TRUE(Near(Tint("Emblem/Picture"), {1, 1, 1, 1}));

  item->SetDatas(2, wolf, {0.5f, 0, 0}, "Bears", "200");
  Play(0.1);
  EXPECT_EQ(medal->GetSprite()->Name(), "clan_medal_silver") << "a reused row loads its new medal";
  EXPECT_EQ(row->FindChild("Emblem/Picture")->LocalScale(), Vec3(1));
  EXPECT_TRUE(Near(Tint("Emblem/Picture"), {0.5f, 0, 0, 1}));

  // Place 0 gets no medal, so the number is shown instead.
  item->SetDatas(0, wolf, {}, "Owls", "0");
  EXPECT_FALSE(medal->Self().ActiveSelf());
  EXPECT_EQ(TextOf("Place/Position"), "0");
}

TEST_F(ClanExtras, TheClanPrizeIsGivenOnceTheServerConfirmsTheClaim) {
  Open("use: menu/clans/prize");
  Database::Gold = 5;
  BackendHooks::ShowClanLeaderboardReward(Gift{"Gold", "12500", 1});
  Step();
  EXPECT_EQ(TextOf("Amount/Value"), "12,500");
  EXPECT_TRUE(FindObject("Amount/Gold"));
  EXPECT_FALSE(FindObject("Amount/Cash"));

  // The second click sends nothing while the first claim waits. After the refusal the button works
  // again, and 5 + 12500 makes 12505.
  Click("Claim");
  Click("Claim");
  EXPECT_EQ(server->Count("CLAN_CLAIM_REWARD"), 1);
  Reply(server, "CLAN_CLAIM_REWARD", R"({"status": 0})");
  EXPECT_EQ(Database::Gold, 5);
  EXPECT_TRUE(FindObject("ClanPrize"));
  Click("Claim");
  Reply(server, "CLAN_CLAIM_REWARD", R"({"status": 1})");
  EXPECT_EQ(Database::Gold, 12'505);
  EXPECT_FALSE(FindObject("ClanPrize"));

  // An amount that is not a number is shown as written and pays nothing: the server agrees to the
  // claim, yet the cash stays as it was.
  BackendHooks::ShowClanLeaderboardReward(Gift{"Money", "lots", 2});
  Step();
  EXPECT_EQ(TextOf("Amount/Value"), "lots");
  EXPECT_TRUE(FindObject("Amount/Cash"));
  const int cash = Database::Cash;
  Click("Claim");
  Reply(server, "CLAN_CLAIM_REWARD", R"({"status": 1})");
  EXPECT_EQ(Database::Cash, cash);
}

}  // namespace
}  // namespace Korvan
