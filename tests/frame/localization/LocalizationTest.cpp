/*
 * Runs the text loading from raw CSV and JSON up to a label on screen. The language comes from
 * ZARNOK_LANGUAGE, which a test sets before its first lookup, and the manager then answers for
 * keys, marked texts and credits out of shared static state. A label copies its text from there
 * and has to be refreshed after a change of language.
 */
#include "frame/localization/CorvaneLocalizationMng.h"
#include "frame/localization/MyCSV.h"
#include "frame/localization/MyLocalization.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using ELanguage = MyLocalizationManager::ELanguage;

TEST(MyCSV, ReadsQuotesLineBreaksAndRepeatedKeys)
{
    // The first row is dropped on request, and \r\n, \r and \n each end a row. The blank line
    // becomes a row with an empty key and no values, doubled quotes vanish from the cell, a
    // written-out \n turns into a line break, and the later A replaces the earlier one.
    const auto table =
        MyCSV::DeserializeByRowAndRowName("skip,me\r\nA,old\rB,\"x, \"\"y\"\"\", z\\nz,\n\nA,new\n", true);

    EXPECT_THAT(table, ElementsAre(Pair("", IsEmpty()), Pair("A", ElementsAre("new")),
                                   Pair("B", ElementsAre("x, y", " z\nz", ""))));
}

TEST(Localization, APortugueseSystemUsesItsColumnInBothTables)
{
    setenv("ZARNOK_LANGUAGE", "pt", 1);
    Localization legal;
    // The 7 is no record and is passed over. Of the two A records the later counts, so German,
    // which only the first one has, reads as empty.
    legal.LoadData("corvane", R"({"corvane": [{"ID": "A", "Brazilian Portuguese": "velho", "German": "alt"}, 7,
                                              {"ID": "A", "Brazilian Portuguese": "novo", "English": "new"}]})");

    EXPECT_EQ(MyLocalizationManager::LoadKey("_DIALOG_BUTTON_TRY_AGAIN"), "Tentar de novo");
    EXPECT_EQ(MyLocalizationManager::LanguageCode(), "pt");
    EXPECT_EQ(prefs::GetInt("Localization"), 16);
    EXPECT_EQ(legal.GetString("A"), "novo");
    EXPECT_EQ(legal.GetString("A", "English"), "new");
    EXPECT_EQ(legal.GetString("A", "German"), "");
    EXPECT_EQ(legal.GetString("B"), "");
}

TEST(Localization, AnotherSystemLanguageGetsEnglishAndAnUnknownKeyItself)
{
    setenv("ZARNOK_LANGUAGE", "ja", 1);

    EXPECT_EQ(MyLocalizationManager::LanguageCode(), "en");
    EXPECT_EQ(MyLocalizationManager::LoadKey("_DIALOG_BUTTON_CANCEL"), "Cancel");
    EXPECT_EQ(MyLocalizationManager::LoadKey("no such key"), "no such key");
}

TEST(Localization, ReplacesMarkedKeysInsideAText)
{
    // A marked key ends before the comma, the < or the full stop, all of which stay in the text.
    // The result gains a space at its end.
    EXPECT_EQ(MyLocalizationManager::LocalizeKeys("Press [loc]_DIALOG_BUTTON_CANCEL, or "
                                                  "<color=red>[loc]_DIALOG_BUTTON_TRY_AGAIN</color>."),
              "Press Cancel, or <color=red>Try again</color>. ");
}

TEST(Localization, OneCreditShowsOnlyWithThePixelPerfectDisplay)
{
    const auto lines = [](bool pixelPerfect) {
        prefs::SetBool("KEY_PIXEL_PERFECT", pixelPerfect);
        return strings::Split(MyLocalizationManager::GetCredits(), '\n').size();
    };

    EXPECT_EQ(lines(true), lines(false) + 1);
}

TEST(Localization, ALabelFollowsTheLanguageOnRefreshOnly)
{
    Object& object = World::CreateRoot("Label");
    // Inactive while it is put together, so that the prefix is set before the label first runs.
    object.SetActive(false);
    const auto& text = object.Add<ui::Text>("_DIALOG_BUTTON_CANCEL");
    auto& label = object.Add<MyLocalization>(MyLocalization::LocalizeDic::corvane, MyLocalization::TypeText::Upper);
    label.mPrefix = " < ";
    object.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(text.GetText(), "< CANCEL");

    // Loading ko_KR after Russian leaves the Russian texts in place, as the last check shows.
    MyLocalizationManager::LoadLanguage(ELanguage::Russian);
    MyLocalizationManager::LoadLanguage(ELanguage::ko_KR);
    object.SetActive(false);
    // A refresh passes over an inactive label, and switching the label on again does not make up
    // for it.
    MyLocalizationManager::Refresh();
    object.SetActive(true);
    EXPECT_EQ(text.GetText(), "< CANCEL");

    MyLocalizationManager::Refresh();
    EXPECT_EQ(text.GetText(), "< ОТМЕНА");
}

} // namespace
} // namespace zarnok
