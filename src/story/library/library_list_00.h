#pragma once

#include <vector>

#include "core/tables/island_service_tables.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace squeeze {

class PopupTween;
class library_book_pop_00;
namespace ui {
class Label;
class ScrollView;
}  // namespace ui

// One row of the library's list: a book's title, with a mark until it has been read.
class library_list_scroll : public Component {
 public:
  Ref<ui::Label> _labelTitle;
  Ref<Object> _goNew;
  LibraryInfoData _infodata;
  Action<LibraryInfoData> _action;

  void SetLibrary(LibraryInfoData infodata, Action<LibraryInfoData> action);
  // Marks the book read and opens it.
  void Button();
};

// The open book: its title and its text.
class library_book_pop_00 : public Component {
 public:
  Ref<PopupTween> _goPopup;
  Ref<ui::Label> _labelTitle;
  Ref<ui::Label> _labelText;
  LibraryInfoData _infodata;

  void SetLibrary(const LibraryInfoData& infodata);
  void EnableEnd();
  void ButtonClose();
};

// The library's list of the books found so far, rebuilt from the save each time it shows, in saved order.
class library_list_00 : public Component {
 public:
  Ref<PopupTween> _goPopup;
  Ref<ui::ScrollView> _panelScrollView;
  Ref<library_book_pop_00> _scr_library_book_pop_00;
  std::vector<Ref<Object>> _listInstantiate;
  std::vector<LibraryInfoData> _listLibraryInfoData;

  // The books found, paired with their saved state; a saved book without a table row is left out.
  void MakeList();
  void ScrollView();
  void EnableEnd();
  void ButtonScrollView(LibraryInfoData infodata);
  void ButtonClose();
  void Disable();

 private:
  void OnEnabled() override;
  Routine IE_ScrollView();
  void DestroyRows();

  RoutineHandle _step;
};

// The list and its book, hidden, under the library's panel.
library_list_00& AddLibraryList(Object& parent);

}  // namespace squeeze
