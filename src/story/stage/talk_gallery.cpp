/*
 * Plays an endless round of sample lines through the talk window, to show its portraits, sides and
 * window heights. Each line passes Next as its action, so closing one opens the next, and the skip
 * button calls Next directly. Every line is also kept in a list that the log button hands to the
 * talk log.
 */
#include "story/stage/talk_gallery.h"

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "core/tables/excel_data_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "shell/popups/toast_manager.h"
#include "shell/theme/theme.h"
#include "shell/title/title_managers.h"
#include "story/stage/emoticon_00.h"
#include "story/stage/event_input_manager.h"
#include "story/stage/event_stage.h"
#include "story/stage/event_talk_manager.h"

namespace squeeze {
namespace {

// Lines that every language has, to fill the window.
constexpr const char* kLines[] = {"field_welcome", "manager_help_text", "departure_text", "repair_text_2",
                                  "input_player_name"};

class TalkGallery : public Component {
 public:
  Ref<emoticon_00> _emoticon;

 private:
  // Needs the stage to be built, which sets EventTalkManager::_this. The window's own OnStart
  // hides it and drops its action, so it must have run before the first line is opened here.
  void OnStart() override {
    EventTalkManager& talk = *EventTalkManager::_this;
    talk._actionLog = {this, [this] { event_talk_log::_this->Enable(_log); }};
    talk._actionSkip = {this, [this] { Next(); }};
    Next();
  }

  // Faces in order, speakers and sides taking turns, and the upper window now and then.
  void Next() {
    // Starts over at face 0 after face 61.
    const int face = _iFace++ % EventTalkFaceManager::kFaceCount;
    // Face 13 gives "<d3<>", whose number ConvertCharacterIndex looks up as a character's name.
    const std::string name = fmt::format("<d{}<>", face % 10);
    const std::string text = "<d" + ExcelDataManager::Get().GetGameText(kLines[face % std::size(kLines)]);
    // Faces 0 to 2 get 90, faces 3 to 5 get 270, and so on in threes.
    const int faceSide = (face / 3) % 2 == 0 ? 90 : 270;
    // Faces 6, 13, 20 and so on get the upper window.
    const int window = face % 7 == 6 ? 0 : 180;
    // Stored before the line opens, so the log already holds the line on screen.
    _log.emplace_back(faceSide, name, text);
    if (_emoticon) _emoticon->Enable(face % emoticon_00::kEmoticonCount);
    EventTalkManager::_this->Enable(false, window, face, faceSide, "", name, text,
                                    {this, &TalkGallery::Next});
  }

  int _iFace = 0;
  // Grows by one with each line and is not cleared when the faces start over.
  std::vector<EventTalkLog> _log;
};

}  // namespace

void BuildTalkGallery(Object& root) {
  // Only when no game data manager exists yet, so a running game's managers are not added twice.
  if (!GameDataManager::_this) AddPersistentManagers();
  Object& screen = root.AddChild("talk_gallery");
  screen.Add<ui::Canvas>();
  ui::Sprite& sky = screen.AddChild("sky").Add<ui::Sprite>("ui/sky");
  sky.SetSliced(false);
  sky.SetSize({730, 1290});
  // An islander's bubble, as it floats over a head.
  Object& head = screen.AddChild("head", {0, 300, 0});
  emoticon_00& bubble = AddEmoticonBubble(head);
  AddEventStage(root);
  AddToastManager(root);
  TalkGallery& gallery = root.AddChild("gallery").Add<TalkGallery>();
  gallery._emoticon = bubble;
}

}  // namespace squeeze
