/*
 * Builds the library's two popups, the list and the reader, and carries a book from the save to
 * the page. Enabling the screen joins the saved books with the table, then starts a routine that
 * makes one row for each. A tapped row marks its book read and sends its own copy through the list
 * to the reader. Each popup adds its close handler to the back manager through the tween's
 * _actionEnableEnd.
 */
#include "story/library/library_list_00.h"

#include "core/game_data_manager.h"
#include "core/tables/excel_data_manager.h"
#include "core/util/utility.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "field/services/building_function_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/popups/back_manager.h"
#include "shell/popups/popup_tween.h"
#include "shell/theme/pop_in.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

constexpr int kLibraryLayer = 40;
constexpr Vec2 kListSize{560, 760};
constexpr float kRowHeight = 100;

void MenuSelect() { AudioManager::This().PlaySound(GameSound::MenuSelect); }

std::string Text(const std::string& key) { return ExcelDataManager::Get().GetGameText(key); }

BackManager* Back() { return BackManager::_this.Get(); }

// A layer with a veil and a card that pops in; hidden.
PopupTween& CardLayer(Object& parent, const std::string& name, Vec2 size, Object*& card) {
  Object& layer = theme::Layer(parent, name, kLibraryLayer).Self();
  theme::Veil(layer, "veil");
  card = &theme::Card(layer, "card", size).Self();
  PopupTween& tween = layer.Add<PopupTween>();
  tween._tsPopup = card->Find<theme::PopIn>();
  layer.SetActive(false);
  return tween;
}

}  // namespace

// ---- A row

void library_list_scroll::SetLibrary(LibraryInfoData infodata, Action<LibraryInfoData> action) {
  _infodata = std::move(infodata);
  _action = std::move(action);
  Self().SetActive(true);
  if (_labelTitle) _labelTitle->SetText(Utility::ConvertTextMarkNone(_infodata._libraryinfo._strTitle));
  // State 1 is a found book not yet read; Button moves it to 2, so a read book's row comes up
  // without the mark.
  Show(_goNew, _infodata._iState == 1);
}

void library_list_scroll::Button() {
  MenuSelect();
  Show(_goNew, false);
  if (GameDataManager* data = GameDataManager::_this.Get())
    data->SetLibraryData(_infodata._libraryinfo._iIndex);
  // The row holds its own copy of the record, so the new state is set here as well as in the save,
  // and the action receives 2. The list's copy keeps the old state until MakeList runs again.
  _infodata._iState = 2;
  if (_action) _action(_infodata);
}

// ---- The book

void library_book_pop_00::SetLibrary(const LibraryInfoData& infodata) {
  _infodata = infodata;
  if (_labelTitle) _labelTitle->SetText(Utility::ConvertTextMarkNone(infodata._libraryinfo._strTitle));
  if (_labelText) _labelText->SetText(Utility::ConvertTextMarkNone(infodata._libraryinfo._strText));
  if (!_goPopup) return;
  // The callback is set before Show, so it is in place whenever the tween calls it.
  _goPopup->_actionEnableEnd = {this, &library_book_pop_00::EnableEnd};
  _goPopup->Show();
}

void library_book_pop_00::EnableEnd() {
  if (BackManager* back = Back()) back->AddAction({this, &library_book_pop_00::ButtonClose});
}

void library_book_pop_00::ButtonClose() {
  // Both the ok button and the back action lead here, so a call while the popup is not shown does
  // nothing.
  if (_goPopup && _goPopup->IsShown()) _goPopup->Close();
}

// ---- The list

void library_list_00::OnEnabled() {
  // MakeList comes first because the routine started by ScrollView reads the list it fills.
  MakeList();
  ScrollView();
  if (!_goPopup) return;
  _goPopup->_actionEnableEnd = {this, &library_list_00::EnableEnd};
  _goPopup->Show();
}

void library_list_00::MakeList() {
  DestroyRows();
  _listLibraryInfoData.clear();
  GameDataManager* data = GameDataManager::_this.Get();
  const LibraryInfoManager* table = LibraryInfoManager::Find();
  // Without the save or the table the list stays empty, and the screen still opens with no rows.
  if (!data || !table) return;
  for (const LibraryData& saved : data->GetGameData()._listLibrary) {
    // A state of 0 or less counts as not found. Saved books 5 (state 1), 3 (state 2) and 9 (state
    // 0) give rows for 5 and then 3, if the table has both.
    if (saved._iState <= 0) continue;
    for (const LibraryInfo& row : table->GetLibraryInfo()) {
      if (row._iIndex != saved._iIndex) continue;
      _listLibraryInfoData.push_back({row, saved._iState});
      break;
    }
  }
}

void library_list_00::ScrollView() {
  // Stops a fill still waiting from an earlier call, which would otherwise add the same rows a
  // second time.
  _step.Stop();
  _step = Run(IE_ScrollView());
}

Routine library_list_00::IE_ScrollView() {
  DestroyRows();
  co_await Seconds(0.01f);
  if (!_panelScrollView) co_return;
  _panelScrollView->Reset();
  Object& content = _panelScrollView->Content();
  // 560 - 16 gives rows 544 wide, which puts the badge below at x = 544 / 2 - 44 = 228, inside the
  // right edge.
  const float width = kListSize.x - 16;
  for (std::size_t i = 0; i < _listLibraryInfoData.size(); ++i) {
    ui::Sprite& face = theme::Row(content, fmt::format("book{}", i), width, kRowHeight, "ui/icon_book");
    Object& object = face.Self();
    library_list_scroll& row = object.Add<library_list_scroll>();
    row._labelTitle = theme::CaptionOf(face);
    row._goNew = theme::Badge(object, "new", {width / 2 - 44, 20}).Self();
    face.OnClick(row, &library_list_scroll::Button);
    row.SetLibrary(_listLibraryInfoData[i], {this, &library_list_00::ButtonScrollView});
    // Kept so that DestroyRows can remove this row before the next fill.
    _listInstantiate.push_back(object);
  }
  co_await Seconds(0.01f);
}

void library_list_00::EnableEnd() {
  if (BackManager* back = Back()) back->AddAction({this, &library_list_00::ButtonClose});
}

void library_list_00::ButtonScrollView(LibraryInfoData infodata) {
  MenuSelect();
  if (_scr_library_book_pop_00) _scr_library_book_pop_00->SetLibrary(infodata);
}

void library_list_00::ButtonClose() {
  if (_goPopup && _goPopup->IsShown()) _goPopup->Close();
  // The reader's layer is a child of the same root, so this hides an open book along with the
  // list.
  Disable();
  if (BuildingFunctionManager::_this) BuildingFunctionManager::_this->ButtonDisable();
}

void library_list_00::Disable() { Self().SetActive(false); }

void library_list_00::DestroyRows() {
  // A row may already be gone, so each reference is tested before it is destroyed.
  for (const Ref<Object>& row : _listInstantiate)
    if (row) row->Destroy();
  _listInstantiate.clear();
}

library_list_00& AddLibraryList(Object& parent) {
  Object& root = parent.AddChild("books");
  // The root is made inactive before the screen component joins it, so OnEnabled finds the popup,
  // scroll view and reader already assigned when the library is opened.
  root.SetActive(false);
  Object* card = nullptr;
  PopupTween& list = CardLayer(root, "list", {620, 980}, card);
  theme::Heading(*card, "title", {0, 430}, Text("library_title"));
  ui::Sprite& close = theme::IconButton(*card, "close", {280, 460}, "ui/icon_close", 76);
  ui::ScrollView& view = theme::List(*card, "books", {0, -30}, kListSize, kRowHeight);

  Object* page = nullptr;
  PopupTween& book = CardLayer(root, "book", {600, 760}, page);
  ui::Label& title = theme::Heading(*page, "title", {0, 310}, "");
  ui::Label& text = theme::Body(*page, "text", {0, 10}, {520, 500});
  ui::Sprite& ok = theme::Button(*page, "ok", {0, -300}, Text("btn_ok"), theme::Tone::Green);

  // The reader sits on the book's own layer, so showing or closing a book leaves the list as it
  // is.
  library_book_pop_00& reader = book.Self().Add<library_book_pop_00>();
  reader._goPopup = book;
  reader._labelTitle = title;
  reader._labelText = text;
  ok.OnClick(reader, &library_book_pop_00::ButtonClose);

  library_list_00& screen = root.Add<library_list_00>();
  screen._goPopup = list;
  screen._panelScrollView = view;
  screen._scr_library_book_pop_00 = reader;
  close.OnClick(screen, &library_list_00::ButtonClose);
  list.Self().SetActive(false);
  return screen;
}

}  // namespace squeeze
