/*
 * Turns a loaded model into objects that can be moved or hidden one by one, starting from the
 * model's pose at rest.
 */
#include "engine/render/model_view.h"

#include "engine/animation/animator.h"
#include "engine/platform/resources.h"

namespace squeeze {

ModelView& ModelView::AddTo(Object& object, const std::string& name) {
  ModelView& view = object.Add<ModelView>(Resources::Load<Model>("Models/" + name));
  for (const Model::Part& part : view._model->parts) {
    // A parent is an earlier part, so its object exists by now.
    Object& parent = part.parent < 0 ? object : *view._parts[part.parent];
    Object& child = parent.AddChild(part.name, part.position);
    child.SetLocalAngles(part.angles);
    child.SetActive(!part.hidden);
    // Kept in the model's order, since ForEachMesh pairs objects and parts by index.
    view._parts.push_back(child);
  }
  for (const std::string& clipSet : view._model->clipSets) object.Add<Animator>().AddClips(clipSet);
  return view;
}

}  // namespace squeeze
