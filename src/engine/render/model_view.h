#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/model.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"
#include "engine/scene/tinted.h"

namespace squeeze {

// Draws a model at its object, in the world or inside a panel. The tint multiplies all of it.
class ModelView : public Rostered<ModelView, Tinted> {
 public:
  // Shows "Models/<name>" on the object. Each part becomes an object below it, named like the part, and each
  // clip set an Animator on the object itself.
  static ModelView& AddTo(Object& object, const std::string& name);

  explicit ModelView(std::shared_ptr<const Model> model) : _model(std::move(model)) {}

  const std::shared_ptr<const Model>& GetModel() const { return _model; }

  // A small decoration, such as a tuft of grass or a few flowers, which the lowest graphics level leaves out.
  bool detail = false;
  // A model that flies or sails about, such as a ship, a cannon ball or a wake, drawn on its own and casting
  // no shadow on the map of the sun: merged into the scenery's chunks or cast into the map, it would have
  // them made again every frame.
  bool moves = false;
  // Calls draw(mesh, object) for every mesh that shows, at the detail asked for where the model has it, or
  // the nearest finer one.
  void ForEachMesh(const auto& draw, Model::Detail detail = Model::Detail::Full) const {
    const auto pick = [detail](const Mesh& mesh, const Mesh& fewer, const Mesh& fewest) -> const Mesh& {
      if (detail == Model::Detail::Far && !fewest.indices.empty()) return fewest;
      return detail != Model::Detail::Full && !fewer.indices.empty() ? fewer : mesh;
    };
    if (!_model->mesh.indices.empty()) draw(pick(_model->mesh, _model->coarse, _model->far), Self());
    for (size_t i = 0; i < _parts.size(); ++i) {
      const Model::Part& part = _model->parts[i];
      if (!part.mesh.indices.empty() && _parts[i] && _parts[i]->IsActiveInScene())
        draw(pick(part.mesh, part.coarse, part.far), *_parts[i]);
    }
  }

 private:
  std::shared_ptr<const Model> _model;
  std::vector<Ref<Object>> _parts;
};

}  // namespace squeeze
