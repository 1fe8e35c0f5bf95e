/*
 * Drives the talk window, its portrait manager and the talk log on a stage built by StageTest, and
 * reads back their labels, positions and shades. Lines go in through Say, which counts in done how
 * often the window lets the script go on. That count tells a line that waits for a touch from a
 * keep line, which goes on by itself. Typing and sliding run on engine time, so the tests step or
 * wait between a call and the state they check. The name conversions and the portrait table are
 * checked by direct calls, and the log is given its own list of lines.
 */
#include "story/stage/event_talk_manager.h"

#include <set>

#include "engine/base/text.h"
#include "engine/render/sprite_catalog.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "story/stage/event_stage.h"
#include "story/stage/stage_test.h"
#include "story/stage/talk_text.h"

namespace squeeze {
namespace {

class TalkTest : public StageTest {
 protected:
  // The portrait manager is reached through the talk window, so talk has to be set before faces,
  // and both are read after the step that follows AddEventTalk.
  void SetUp() override {
    StageTest::SetUp();
    AddEventTalk(*screen);
    Step();
    talk = EventTalkManager::_this.Get();
    faces = talk->_scrGameTalkFaceManager.Get();
  }

  // Mind the order: Say takes the face before the window heading, while Enable takes the window
  // heading first. The defaults give speaker 0, no portrait picture, the lower window and the left
  // side.
  void Say(bool keep, std::string_view text, int face = 0, int window = 180, int side = 90) {
    talk->Enable(keep, window, face, side, "", "<d0<>", text, {this, [this] { ++done; }});
  }
  // How far the base portrait still stands from its resting place: above 0 while it slides in,
  // about 0 once it has arrived.
  float Slide() const {
    const Object& base = faces->_sprBase_00->Self();
    return base.LocalPosition().x;
  }

  EventTalkManager* talk = nullptr;
  EventTalkFaceManager* faces = nullptr;
  int done = 0;
};

// "@user" turns into the player's name between colour codes, "@store" into the plain franchise
// name, and an "@" that starts neither is dropped while the text after it stays. A speaker number
// is replaced even behind a second code, as in "<d<c0<>". Numbers without a name, such as -1 and
// 9999, and words stay as they are.
TEST_F(TalkTest, WritesNamesForAtSignsAndSpeakerNumbers) {
  user->SetUserName("Mia");
  user->SetFranchiseName("Zest");
  const std::string coral = names.FindLocalizationData_CharacterName(Language::English, "0");
  // With an empty name the speaker cases would pass on a number that was merely deleted.
  ASSERT_FALSE(coral.empty());
  const struct {
    std::string text, at, speaker;
  } cases[] = {
      {"@user!", "<><uMia<><d!", "<><uMia<><d!"},
      {"@storex", "Zest x", "Zest x"},
      {"a@b", "ab", "ab"},
      {"@us", "us", "us"},
      {"<d0<>", "<d0<>", "<d" + coral + "<>"},
      {"<d<c0<>", "<d<c0<>", "<d<c" + coral + "<>"},
      {"<d-1<>", "<d-1<>", "<d-1<>"},
      {"<dabc<>", "<dabc<>", "<dabc<>"},
      {"<d9999<>", "<d9999<>", "<d9999<>"},
      {"abc", "abc", "abc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(talk->ConvertAt(c.text), c.at) << c.text;
    // The speaker pass runs on the result of the "@" pass, so this also shows that the codes put
    // around the player's name come through it unchanged.
    EXPECT_EQ(talk->ConvertCharacterIndex(talk->ConvertAt(c.text)), c.speaker) << c.text;
  }
}

// Number 55 is the player. With no chosen name the table's name for 55 is shown; with "Mia"
// chosen, 55 gives "Mia" while speaker 0 keeps the table's name.
TEST_F(TalkTest, ThePlayersOwnLinesCarryTheChosenNameOnceThereIsOne) {
  const std::string me = names.FindLocalizationData_CharacterName(Language::English, "55");
  const std::string coral = names.FindLocalizationData_CharacterName(Language::English, "0");
  const struct {
    std::string chosen, name, shown;
  } cases[] = {
      {"", "<d55<>", me},  // before the naming
      {"Mia", "<d55<>", "Mia"},
      {"Mia", "<d0<>", coral},
  };
  for (const auto& c : cases) {
    user->SetUserName(c.chosen);
    talk->Enable(false, 180, 0, 90, "", c.name, "<dHello", {});
    EXPECT_THAT(talk->_labelName->Text(), testing::HasSubstr(c.shown)) << c.name << " " << c.chosen;
    // The log writes the same name.
    EXPECT_EQ(TalkText::ConvertCharacterIndex(c.name), "<d" + c.shown + "<>") << c.name << " " << c.chosen;
  }
}

// A line that is not kept stays until it is touched. Once typed out it needs one touch; while it
// is typing it needs two, the first to complete the text and the second to go on.
TEST_F(TalkTest, TypesALineOutAndClosesItOnTheSecondTouch) {
  const std::string text = "<dThe sea is calm today, so we sail at noon.";
  Say(false, text);
  // A step a character, and one for the colour code in front.
  const int length = CountCharacters(ui::Text::StripCodes(talk->GetText()));
  ASSERT_GT(length, 0);
  // Time for exactly the visible characters. The colour code has taken one of those steps, so the
  // last character is still missing; the step and a half below brings it in.
  Wait(EventTalkManager::kTypeSeconds * static_cast<float>(length));
  EXPECT_NE(talk->ShownText(), talk->GetText());
  Wait(EventTalkManager::kTypeSeconds * 1.5f);
  EXPECT_EQ(talk->ShownText(), talk->GetText());
  // A further second with the whole text on screen must not let the script go on by itself.
  Wait(1);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(talk->IsSkip());
  talk->ButtonClose();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(talk->IsEnableTalk());

  // A touch while it types shows it all; only the next one goes on.
  Say(false, text);
  Wait(0.2f);
  talk->ButtonClose();
  EXPECT_EQ(talk->ShownText(), talk->GetText());
  EXPECT_EQ(done, 1);
  talk->ButtonClose();
  EXPECT_EQ(done, 2);
}

// A keep line goes on as soon as it is typed out, or at the first touch if that comes earlier, and
// its window stays open. Whichever comes second must not count again, so done rises by one for
// each line.
TEST_F(TalkTest, AKeepLineGoesOnOnceWhetherTypedOrTouched) {
  Say(true, "<dHold on!");
  EXPECT_FALSE(talk->IsSkip());
  Wait(2);
  EXPECT_EQ(done, 1);
  talk->ButtonClose();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(talk->IsEnableTalk());

  Say(true, "<dHold on, please, a little longer!");
  // Early enough that the line is still typing, so it is the touch that raises done to 2. The
  // three seconds after it let the typing time run out as well.
  Wait(0.1f);
  talk->ButtonClose();
  EXPECT_EQ(done, 2);
  Wait(3);
  talk->ButtonClose();
  EXPECT_EQ(done, 2);
}

TEST_F(TalkTest, AColourCodeShowsWholeInOneStep) {
  Say(false, "<dA <rred<d sail");
  const std::string full = talk->GetText();
  // Without a bracket code in the converted text the count in the loop would compare zero with
  // zero and prove nothing.
  ASSERT_NE(full.find('['), std::string::npos);
  // The cap ends the loop if typing gets stuck; the comparison after it then fails instead of the
  // test hanging.
  for (int step = 0; step < 200 && talk->ShownText() != full; ++step) {
    const std::string shown = talk->ShownText();
    // Never half a code: every "[" shown is closed.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '['), std::count(shown.begin(), shown.end(), ']'))
        << shown;
    Step();
  }
  EXPECT_EQ(talk->ShownText(), full);
}

// Window heading 0 puts the text at the upper height; 180, 90 and -1 put it at the lower one. Side
// heading 90 stands the portrait on the left; 270 and 0 stand it on the right, turned round.
TEST_F(TalkTest, LaysTheWindowOutByItsHeadings) {
  const struct {
    int window, side;
    bool upper, left;
  } cases[] = {{0, 90, true, true}, {180, 270, false, false}, {90, 0, false, false}, {-1, 90, false, true}};
  for (const auto& c : cases) {
    // A shade that belongs to neither layout, so the value read below must have been set by this
    // call and not left by the case before.
    talk->_sprBackground->SetAlpha(0.2f);
    Say(false, "<dHi", 0, c.window, c.side);
    const float y = talk->_goText->LocalPosition().y;
    EXPECT_EQ(y, c.upper ? EventTalkManager::kUpperHeight : EventTalkManager::kLowerHeight) << c.window;
    EXPECT_FLOAT_EQ(talk->_sprBackground->Alpha(),
                    c.upper ? EventTalkManager::kUpperShade : EventTalkManager::kLowerShade)
        << c.window;
    // Up there the portrait would stand over the HUD.
    EXPECT_EQ(talk->_goFace->IsActive(), !c.upper) << c.window;
    EXPECT_EQ(talk->_goFace->LocalPosition().x,
              c.left ? EventTalkManager::kFaceSide : -EventTalkManager::kFaceSide);
    // Half a turn may read as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(faces->_goFace->LocalAngles().y), c.left ? 0 : 180, 0.01f) << c.side;
  }
}

TEST_F(TalkTest, EveryPortraitIsDrawnAndFacesOfOneSpeakerShareTheirBase) {
  std::set<std::string> bases;
  std::set<std::string> options;
  // Runs one past each end of the table, so that numbers out of range are shown to give a
  // consistent portrait too.
  for (int face = -1; face <= EventTalkFaceManager::kFaceCount; ++face) {
    const TalkFace portrait = EventTalkFaceManager::Face(face);
    // Group 0 stands for no portrait: it goes with an empty base picture, and any other group must
    // have one.
    EXPECT_EQ(portrait.iGroup == 0, portrait.strBase.empty()) << face;
    if (portrait.iGroup == 0) continue;
    bases.insert(portrait.strBase);
    if (!portrait.strOption.empty()) options.insert(portrait.strOption);
    for (const std::string& picture : {portrait.strBase, portrait.strOption}) {
      if (!picture.empty()) {
        EXPECT_NE(SpriteCatalog::Get()->Find(picture), nullptr) << picture;
      }
    }
  }
  // No expression doubles as a base.
  for (const std::string& option : options) EXPECT_EQ(bases.count(option), 0u) << option;
  // Faces 3 and 45 are two expressions of one speaker and 53 is another's. The slide test below
  // relies on 3 and 45 sharing a group.
  EXPECT_EQ(EventTalkFaceManager::Face(3).iGroup, EventTalkFaceManager::Face(45).iGroup);
  EXPECT_NE(EventTalkFaceManager::Face(3).iGroup, EventTalkFaceManager::Face(53).iGroup);
}

// Face 45 follows face 3 of the same group, so it changes the expression in place. Face 26 hides
// the base, and after that the same 45 counts as new and slides in again.
TEST_F(TalkTest, APortraitSlidesInOnlyForANewSpeaker) {
  Say(false, "<dHi", 3);
  Step();
  EXPECT_GT(Slide(), 0);
  Wait(1);
  EXPECT_NEAR(Slide(), 0, 0.01f);
  EXPECT_TRUE(faces->_sprOption_00->Self().IsActive() == false);

  Say(false, "<dHi", 45);
  Step();
  EXPECT_NEAR(Slide(), 0, 0.01f);
  EXPECT_TRUE(faces->_sprOption_00->Self().IsActive());

  Say(false, "<dHi", 26);
  EXPECT_FALSE(faces->_sprBase_00->Self().IsActive());
  Say(false, "<dHi", 45);
  Step();
  EXPECT_GT(Slide(), 0);
}

TEST_F(TalkTest, TheLogPutsEachLineOnItsSideAndClosesByTheBackKey) {
  const std::vector<EventTalkLog> lines = {
      {90, "<d0<>", "<dLeft"}, {270, "<d1<>", "<dRight"}, {0, "<d2<>", "<dAlso right"}};
  event_talk_log& log = *event_talk_log::_this;
  log.Enable(lines);
  Wait(0.1f);
  // The loop indexes the rows by the lines, so a wrong count has to stop the test here.
  ASSERT_EQ(log.GetRows().size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const event_talk_log_scroll& row = *log.GetRows()[i];
    const bool left = lines[i]._iWindowAlign == 90;
    EXPECT_EQ(row._goLeft->IsActive(), left);
    EXPECT_EQ(row._goRight->IsActive(), !left);
    const ui::Label& text = left ? *row._labelTextLeft : *row._labelTextRight;
    // The first two characters are the "<d" colour code, which the label does not hold in that
    // form: "<dLeft" is looked for as "Left".
    EXPECT_THAT(text.Text(), testing::HasSubstr(lines[i]._strCharacterText.substr(2)));
    if (i > 0) {
      // Up is positive, so a smaller y puts each later line below the one before.
      EXPECT_LT(row.Self().LocalPosition().y, log.GetRows()[i - 1]->Self().LocalPosition().y);
    }
  }
  // Each row keeps clear of the scroll bar, and its name and line stand within the row.
  const Rect bar = log._panelScrollView->bar->ScreenRect();
  for (const Ref<event_talk_log_scroll>& row : log.GetRows()) {
    const bool left = row->_goLeft->IsActive();
    const Rect strip = (left ? row->_sprBackLeft : row->_sprBackRight)->ScreenRect();
    EXPECT_LT(strip.max.x, bar.min.x);
    for (const ui::Label* label : {(left ? row->_labelNameLeft : row->_labelNameRight).Get(),
                                   (left ? row->_labelTextLeft : row->_labelTextRight).Get()}) {
      const Rect words = label->ScreenRect();
      EXPECT_GE(words.min.x, strip.min.x + 12) << label->Text();
      EXPECT_LE(words.max.x, strip.max.x - 12) << label->Text();
    }
  }
  // The open log holds one back action. Closing it has to take that away at once, or a later back
  // press would reach a log that is gone.
  EXPECT_EQ(back->Count(), 1);
  log.ButtonClose();
  EXPECT_FALSE(log.IsShown());
  EXPECT_EQ(back->Count(), 0);
}

}  // namespace
}  // namespace squeeze
