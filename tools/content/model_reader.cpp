#include "content/model_reader.h"

#include "content/shapes.h"

namespace squeeze::content {
namespace {

constexpr int kDeepestUse = 8;

// The options every primitive takes, besides its own.
std::vector<std::string_view> WithCommon(std::vector<std::string_view> own) {
  own.insert(own.end(), {"at", "turn", "scale", "color", "glow"});
  return own;
}

struct Context {
  Mat4 local{1};  // within the part that the lines belong to
  Mat4 whole{1};  // within the model
  int part = -1;
  std::map<std::string, Color> colors;
  std::map<std::string, std::string> slots;
  int depth = 0;
};

// A model seen small, as a crowd is from the field camera, is drawn with this share of the sides of its round
// pieces: a face still reads as round when each side spans a pixel or two.
constexpr float kCoarseDetail = 0.7f;
// Seen from far off, as an island's props are from the sea, a palm is a few pixels: its round pieces keep a
// third of their sides, boxes lose their bevels, roofs their tiles, and fronds and flowers most of their
// parts.
constexpr float kFarDetail = 0.3f;
// Nor does a model seen from far off keep its pieces smaller than this across, a coconut or a cup: they
// would be a few pixels at the nearest that it is seen so, and each costs the renderer its triangles.
constexpr float kFarSmallestPiece = 0.3f;

class Reader;
using Primitive = Mesh (*)(const Line&, const Reader&);

class Reader {
 public:
  // `detail` scales the sides of round pieces: below 1, for a model seen small.
  Reader(const Palette& palette, const ModelLibrary& library, float detail = 1)
      : _palette(palette), _library(library), _detail(detail) {}

  Model Read(const std::vector<Line>& lines, const ModelChoices& choices) {
    Context context;
    context.colors = choices.colors;
    context.slots = choices.slots;
    ReadDefaults(lines, context);
    // The pieces are measured at the model's own size, wherever its line stands.
    for (const Line& line : lines)
      if (line.keyword == "size") Size(line, context);
    ReadLines(lines, context);
    if (_scale != 1) ScaleAll();
    return std::move(_model);
  }

  // The sides of a round piece at this reader's detail: a smaller share of them, down to a hexagon, or from
  // far off to a square.
  int Sides(int sides) const {
    const int fewest = Far() ? 4 : 6;
    if (_detail >= 1 || sides <= fewest) return sides;
    return std::max(fewest, static_cast<int>(std::lround(static_cast<float>(sides) * _detail)));
  }
  bool Far() const { return _detail <= kFarDetail; }
  // For a model made only of small pieces, which would otherwise be left with none.
  Reader& KeepingSmallPieces() {
    _dropsSpecks = false;
    return *this;
  }
  // A bevel, which a model seen from far off does without.
  float Bevel(float bevel) const { return Far() ? 0 : bevel; }

  Color ColorOf(const Line& line, const char* option = "color") const {
    const Value* value = line.Find(option);
    if (!value) return kWhite;
    if (!value->text.starts_with('$')) return _palette.Parse(*value);
    const auto found = _colors->find(value->text.substr(1));
    if (found == _colors->end()) value->Fail("{} is not given a colour here", value->text);
    return found->second;
  }

 private:
  static const std::map<std::string_view, Primitive>& Primitives();

  // `colors` gives defaults: what a character or a `use` chose wins.
  void ReadDefaults(const std::vector<Line>& lines, Context& context) {
    for (const Line& line : lines) {
      if (line.keyword != "colors") continue;
      if (!line.words.empty()) line.Fail("colors takes only name=colour options");
      for (const auto& [name, value] : line.options) context.colors.try_emplace(name, _palette.Parse(value));
    }
  }

  void ReadLines(const std::vector<Line>& lines, const Context& context) {
    for (const Line& line : lines) ReadLine(line, context);
  }

  void ReadLine(const Line& line, const Context& context) {
    _colors = &context.colors;
    if (const auto primitive = Primitives().find(line.keyword); primitive != Primitives().end()) {
      if (!line.children.empty()) line.children[0].Fail("{} holds no other lines", line.keyword);
      Mesh mesh = primitive->second(line, *this);
      const bool glows = line.Get("glow", 0) != 0;
      if (glows) {
        for (Vertex& vertex : mesh.vertices) vertex.color.a = 0;
      }
      // A light keeps its glow at any distance.
      if (_dropsSpecks && !glows && Across(mesh, context.whole * Placement(line)) < kFarSmallestPiece) return;
      Target(context).Append(mesh, context.local * Placement(line));
      return;
    }
    using Handler = void (Reader::*)(const Line&, const Context&);
    static const std::map<std::string_view, Handler> kStructure = {
        {"group", &Reader::Group},   {"row", &Reader::Row},       {"ring", &Reader::Ring},
        {"mirror", &Reader::Mirror}, {"part", &Reader::Part},     {"use", &Reader::Use},
        {"slot", &Reader::Slot},     {"solid", &Reader::Solid},   {"shadow", &Reader::Shadow},
        {"clips", &Reader::Clips},   {"colors", &Reader::Colors}, {"size", &Reader::Size},
    };
    const auto handler = kStructure.find(line.keyword);
    if (handler == kStructure.end()) line.Fail("\"{}\" is not a primitive of a model", line.keyword);
    (this->*handler->second)(line, context);
  }

  // The largest size across of a piece as the model finally stands.
  float Across(const Mesh& mesh, const Mat4& placement) const {
    const Bounds bounds = Transformed(mesh.Measure(), placement);
    const Vec3 size = (bounds.max - bounds.min) * _scale;
    return std::max({size.x, size.y, size.z});
  }

  static Mat4 Placement(const Line& line) {
    return Compose(line.Get("at", Vec3()), FromAngles(line.Get("turn", Vec3())), line.Get("scale", Vec3(1)));
  }

  Mesh& Target(const Context& context) {
    return context.part < 0 ? _model.mesh : _model.parts[context.part].mesh;
  }

  static Context Inside(const Context& context, const Mat4& matrix) {
    Context inner = context;
    inner.local = context.local * matrix;
    inner.whole = context.whole * matrix;
    return inner;
  }

  void Group(const Line& line, const Context& context) {
    line.Expect(0, 0, {"at", "turn", "scale"});
    ReadLines(line.children, Inside(context, Placement(line)));
  }

  void Row(const Line& line, const Context& context) {
    line.Expect(1, 1, {"at", "step", "turn"});
    const Vec3 step = line.Get("step", Vec3(1, 0, 0));
    for (int i = 0; i < line.Word(0).Int(); ++i) {
      const Mat4 matrix = Compose(line.Get("at", Vec3()) + step * float(i),
                                  FromAngles(line.Get("turn", Vec3()) * float(i)), Vec3(1));
      ReadLines(line.children, Inside(context, matrix));
    }
  }

  // Each copy is turned to face away from the centre.
  void Ring(const Line& line, const Context& context) {
    line.Expect(1, 1, {"at", "radius", "start"});
    const int count = line.Word(0).Int();
    for (int i = 0; i < count; ++i) {
      const float heading = line.Get("start", 0.f) + 360.f * i / count;
      const Mat4 matrix = Compose(line.Get("at", Vec3()), FromAngles({0, heading, 0}), Vec3(1)) *
                          Compose({0, 0, line.Get("radius", 1.f)}, Quat(1, 0, 0, 0), Vec3(1));
      ReadLines(line.children, Inside(context, matrix));
    }
  }

  void Mirror(const Line& line, const Context& context) {
    line.Expect(0, 0, {});
    ReadLines(line.children, context);
    ReadLines(line.children, Inside(context, Compose({}, Quat(1, 0, 0, 0), {-1, 1, 1})));
  }

  void Part(const Line& line, const Context& context) {
    line.Expect(1, 1, {"at", "turn", "hidden"});
    const Mat4 pose =
        context.local * Compose(line.Get("at", Vec3()), FromAngles(line.Get("turn", Vec3())), Vec3(1));
    Model::Part part;
    part.name = line.Word(0).text;
    part.parent = context.part;
    part.position = pose[3];
    part.angles = ToAngles(glm::quat_cast(glm::mat3(pose)));
    part.hidden = line.Get("hidden", 0) != 0;
    _model.parts.push_back(std::move(part));
    Context inner = context;
    inner.part = static_cast<int>(_model.parts.size() - 1);
    inner.local = Mat4(1);
    inner.whole =
        context.whole * Compose(line.Get("at", Vec3()), FromAngles(line.Get("turn", Vec3())), Vec3(1));
    ReadLines(line.children, inner);
  }

  void UseModel(const Line& line, const std::string& name, const Context& context) {
    const auto found = _library.find(name);
    if (found == _library.end()) line.Fail("there is no model \"{}\"", name);
    if (context.depth >= kDeepestUse) line.Fail("models use each other in a circle");
    Context inner = Inside(context, Placement(line));
    ++inner.depth;
    for (const auto& [option, value] : line.options) {
      if (option == "at" || option == "turn" || option == "scale") continue;
      inner.colors[option] =
          value.text.starts_with('$') ? ColorOf(line, option.c_str()) : _palette.Parse(value);
    }
    ReadDefaults(found->second, inner);
    ReadLines(found->second, inner);
  }

  void Use(const Line& line, const Context& context) {
    if (!line.children.empty()) line.children[0].Fail("use holds no other lines");
    // Options besides at, turn and scale name colours for the model used, so any name is allowed.
    if (line.words.size() != 1) line.Fail("use needs the name of one model");
    UseModel(line, line.Word(0).text, context);
  }

  void Slot(const Line& line, const Context& context) {
    line.Expect(1, 1, {"at", "turn", "scale"});
    const std::string& slot = line.Word(0).text;
    const auto chosen = context.slots.find(slot);
    if (chosen == context.slots.end() || chosen->second == "none") return;
    UseModel(line, "kit/" + slot + "/" + chosen->second, context);
  }

  void Solid(const Line& line, const Context& context) {
    line.Expect(1, 1, {"at", "turn", "floor"});
    const Vec3 centre = context.whole * Vec4(line.Get("at", Vec3()), 1);
    const float heading = HeadingOf(glm::mat3(context.whole) * kForward) + line.Get("turn", 0.f);
    _model.solids.push_back({line.Get("floor", 0) != 0 ? Model::Solid::Kind::Floor : Model::Solid::Kind::Wall,
                             centre, line.Word(0).AsVec3(), WrapDegrees(heading)});
  }

  void Shadow(const Line& line, const Context&) {
    line.Expect(1, 1);
    _model.blobShadow = line.Word(0).Float();
  }

  void Clips(const Line& line, const Context&) {
    line.Expect(1, 1);
    _model.clipSets.push_back(line.Word(0).text);
  }

  void Colors(const Line&, const Context&) {}

  // The whole model at another size, parts and clips' pivots with it.
  void Size(const Line& line, const Context& context) {
    line.Expect(1, 1);
    if (context.depth > 0) return;
    _scale = line.Word(0).Float();
    if (_scale <= 0) line.Word(0).Fail("a model's size is more than 0");
  }

  void ScaleAll() {
    const auto scaleMesh = [&](Mesh& mesh) {
      for (Vertex& vertex : mesh.vertices) vertex.position *= _scale;
    };
    scaleMesh(_model.mesh);
    for (Model::Part& part : _model.parts) {
      scaleMesh(part.mesh);
      part.position *= _scale;
    }
    for (Model::Solid& solid : _model.solids) {
      solid.centre *= _scale;
      solid.size *= _scale;
    }
    _model.blobShadow *= _scale;
  }

  const Palette& _palette;
  const ModelLibrary& _library;
  const std::map<std::string, Color>* _colors = nullptr;
  const float _detail;
  bool _dropsSpecks = Far();
  Model _model;
  float _scale = 1;
};

Vec3 Size3(const Value& value) { return value.AsVec3(); }

float Largest(const Vec3& v) { return std::max({v.x, v.y, v.z}); }

Mesh ReadBox(const Line& line, const Reader& reader) {
  line.Expect(1, 1, WithCommon({"bevel", "steps"}));
  const Vec3 size = Size3(line.Word(0));
  return BevelledBox(
      size, reader.Bevel(line.Get("bevel", std::min(0.06f, std::min({size.x, size.y, size.z}) * 0.2f))),
      reader.ColorOf(line), line.Get("steps", 1));
}

// Small things need fewer sides to look round at the field camera's distance: an orange is a dozen pixels
// across, and each side it does not need costs every frame.
int SidesFor(float radius) { return radius < 0.16f ? 8 : radius < 0.3f ? 12 : 16; }

LatheOptions Turning(const Line& line, const Reader& reader, int sides) {
  return {.sides = reader.Sides(line.Get("sides", sides)), .facets = line.Get("facets", 0) != 0};
}

Mesh ReadCylinder(const Line& line, const Reader& reader) {
  line.Expect(2, 2, WithCommon({"top", "sides", "bevel", "facets"}));
  const float radius = line.Word(0).Float();
  return Cylinder(radius, line.Get("top", radius), line.Word(1).Float(),
                  reader.Bevel(line.Get("bevel", radius * 0.08f)), reader.ColorOf(line),
                  Turning(line, reader, SidesFor(std::max(radius, line.Get("top", radius)))));
}

Mesh ReadCone(const Line& line, const Reader& reader) {
  line.Expect(2, 2, WithCommon({"sides", "facets"}));
  return Cylinder(line.Word(0).Float(), 0, line.Word(1).Float(), 0, reader.ColorOf(line),
                  Turning(line, reader, SidesFor(line.Word(0).Float())));
}

Mesh ReadSphere(const Line& line, const Reader& reader) {
  line.Expect(1, 1, WithCommon({"sides"}));
  const float radius = line.Word(0).Float();
  return Sphere(radius, reader.ColorOf(line),
                reader.Sides(line.Get("sides", SidesFor(radius * Largest(line.Get("scale", Vec3(1)))))));
}

Mesh ReadCapsule(const Line& line, const Reader& reader) {
  line.Expect(2, 2, WithCommon({"sides"}));
  return Capsule(line.Word(0).Float(), line.Word(1).Float(), reader.ColorOf(line),
                 reader.Sides(line.Get("sides", SidesFor(line.Word(0).Float()))));
}

Mesh ReadTorus(const Line& line, const Reader& reader) {
  line.Expect(2, 2, WithCommon({"sides"}));
  return Torus(line.Word(0).Float(), line.Word(1).Float(), reader.ColorOf(line),
               reader.Sides(line.Get("sides", 20)));
}

Mesh ReadBowl(const Line& line, const Reader& reader) {
  line.Expect(2, 2, WithCommon({"thickness", "sides", "facets"}));
  return Bowl(line.Word(0).Float(), line.Word(1).Float(), line.Get("thickness", 0.05f), reader.ColorOf(line),
              Turning(line, reader, 16));
}

std::vector<Vec2> Points(const Line& line, size_t from) {
  std::vector<Vec2> points;
  for (size_t i = from; i < line.words.size(); ++i) points.push_back(line.words[i].AsVec2());
  return points;
}

Mesh ReadLathe(const Line& line, const Reader& reader) {
  line.Expect(2, Line::kAny, WithCommon({"sides", "facets"}));
  return Lathe(Points(line, 0), reader.ColorOf(line), Turning(line, reader, 16));
}

Mesh ReadExtrude(const Line& line, const Reader& reader) {
  line.Expect(4, Line::kAny, WithCommon({}));
  const std::vector<Vec2> outline = Points(line, 1);
  if (std::abs(SignedArea(outline)) < 1e-6f) line.Fail("the outline of extrude has no area");
  return Extrude(outline, line.Word(0).Float(), reader.ColorOf(line));
}

Mesh ReadRock(const Line& line, const Reader& reader) {
  line.Expect(1, 1, WithCommon({"seed"}));
  return Rock(line.Word(0).Float(), static_cast<uint32_t>(line.Get("seed", 1)), reader.ColorOf(line),
              !reader.Far());
}

Mesh ReadHull(const Line& line, const Reader& reader) {
  line.Expect(3, 3, WithCommon({"rim"}));
  const Color color = reader.ColorOf(line);
  return Hull(line.Word(0).Float(), line.Word(1).Float(), line.Word(2).Float(), color,
              line.Find("rim") ? reader.ColorOf(line, "rim") : color, reader.Far());
}

Mesh ReadFrond(const Line& line, const Reader& reader) {
  line.Expect(2, 2, WithCommon({"droop", "tip"}));
  const Color base = reader.ColorOf(line);
  return Frond(line.Word(0).Float(), line.Word(1).Float(), line.Get("droop", 0.5f), base,
               line.Find("tip") ? reader.ColorOf(line, "tip") : base, reader.Far() ? 2 : 7);
}

Mesh ReadRoof(const Line& line, const Reader& reader) {
  line.Expect(1, 1, WithCommon({"overhang", "seed"}));
  // Roof tiles vary by 5%, so that a roof reads as tiles and not as a sheet.
  return Roof(Size3(line.Word(0)), line.Get("overhang", 0.25f), reader.ColorOf(line), 0.05f,
              static_cast<uint32_t>(line.Get("seed", 1)), !reader.Far());
}

Mesh ReadFlowers(const Line& line, const Reader& reader) {
  line.Expect(0, 0, WithCommon({"spread", "leaves", "seed"}));
  const Color leaves = line.Find("leaves") ? reader.ColorOf(line, "leaves") : Color::Hex(0x3FA845);
  return Flowers(line.Get("spread", 0.2f), reader.ColorOf(line), leaves,
                 static_cast<uint32_t>(line.Get("seed", 1)), reader.Far() ? 1 : 3, reader.Far());
}

const std::map<std::string_view, Primitive>& Reader::Primitives() {
  static const std::map<std::string_view, Primitive> kPrimitives = {
      {"box", ReadBox},         {"cylinder", ReadCylinder}, {"cone", ReadCone},   {"sphere", ReadSphere},
      {"capsule", ReadCapsule}, {"torus", ReadTorus},       {"bowl", ReadBowl},   {"lathe", ReadLathe},
      {"extrude", ReadExtrude}, {"rock", ReadRock},         {"frond", ReadFrond}, {"roof", ReadRoof},
      {"flowers", ReadFlowers}, {"hull", ReadHull},
  };
  return kPrimitives;
}

}  // namespace

Model ReadModel(const std::vector<Line>& lines, const Palette& palette, const ModelLibrary& library,
                const ModelChoices& choices) {
  Model model = Reader(palette, library).Read(lines, choices);
  // The same again with fewer sides to its round pieces, kept where that saves triangles.
  const Model coarse = Reader(palette, library, kCoarseDetail).Read(lines, choices);
  Model far = Reader(palette, library, kFarDetail).Read(lines, choices);
  const auto empty = [](const Model& m) {
    return m.mesh.indices.empty() &&
           std::ranges::all_of(m.parts, [](const auto& p) { return p.mesh.indices.empty(); });
  };
  if (empty(far)) far = Reader(palette, library, kFarDetail).KeepingSmallPieces().Read(lines, choices);
  const auto keep = [](Mesh& into, const Mesh& fewer, const Mesh& finer) {
    if (fewer.indices.size() < finer.indices.size()) into = fewer;
  };
  // The coarsest kept where it saves on the finest twin there is.
  const auto finer = [](const Mesh& full, const Mesh& kept) -> const Mesh& {
    return kept.indices.empty() ? full : kept;
  };
  keep(model.coarse, coarse.mesh, model.mesh);
  keep(model.far, far.mesh, finer(model.mesh, model.coarse));
  for (size_t i = 0; i < model.parts.size() && i < coarse.parts.size() && i < far.parts.size(); ++i) {
    Model::Part& part = model.parts[i];
    keep(part.coarse, coarse.parts[i].mesh, part.mesh);
    keep(part.far, far.parts[i].mesh, finer(part.mesh, part.coarse));
  }
  return model;
}

ModelLibrary ReadModelLibrary(const Path& folder, const std::string& prefix) {
  ModelLibrary library;
  std::error_code missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = prefix + entry.path().lexically_relative(folder).replace_extension().string();
    library[name] = ReadSource(entry.path());
  }
  return library;
}

}  // namespace squeeze::content
