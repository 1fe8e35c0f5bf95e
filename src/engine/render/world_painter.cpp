#include "engine/render/world_painter.h"

#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/graphics.h"
#include "engine/render/ground_painter.h"
#include "engine/render/lighting.h"
#include "engine/render/model_painter.h"
#include "engine/render/water_painter.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace squeeze {
namespace {

// 2048 texels over an island of 80 m give shadows as sharp as a fence post needs.
constexpr int kShadowMapSize = 2048;

// Whether an object lies on a canvas, remembered for every object on the way up: an island's props share a
// few parents, so that thousands of models are placed with a few walks up the tree.
class CanvasFinder {
 public:
  bool IsOnCanvas(const Object& object) {
    if (const auto known = _known.find(&object); known != _known.end()) return known->second;
    const Ref<Object> parent = object.Parent();
    const bool on = object.Find<ui::Canvas>() || (parent && IsOnCanvas(*parent));
    _known.emplace(&object, on);
    return on;
  }

 private:
  std::unordered_map<const Object*, bool> _known;
};

// A model that casts a blob moves, so it is left out of the kept shadow map.
// Those on a canvas are drawn with the interface.
// The lowest graphics level leaves the small decorations out.
std::vector<const ModelView*> WorldModels() {
  const bool details = Graphics::Level() > Graphics::kLowest;
  CanvasFinder canvases;
  std::vector<const ModelView*> models;
  for (const ModelView* view : ModelView::AllLive()) {
    if ((details || !view->detail) && !canvases.IsOnCanvas(view->Self())) models.push_back(view);
  }
  return models;
}

bool IsScenery(const ModelView& view) { return view.GetModel()->blobShadow <= 0; }

// Scenery that stays where it is casts into the sun's shadow map; what sails or flies about casts none, or
// the map would be drawn again every frame.
bool IsStill(const ModelView& view) { return IsScenery(view) && !view.moves; }

// A model nearer than this, in pixels of the picture a metre, shows every side of its round pieces; one
// further off, as a crowd is from the field camera, is drawn with fewer, which no one can tell at that size
// and which the software renderer must otherwise set up one by one.
constexpr float kCoarseBelowPixelsPerMetre = 70;
// Scenery seen smaller still, as the islands are from the sea's minimap high above, is left out: a house
// would be a few pixels there, and drawing a whole island's props for that would cost the frame most.
constexpr float kLeftOutBelowPixelsPerMetre = 2;
// Under this, as the islands are from the sea, a house is a few pixels: its chunk is drawn plain.
constexpr float kFarBelowPixelsPerMetre = 20;
// A thing that moves or plays clips, seen smaller across than this, is left out.
constexpr float kSmallestPixels = 4;

// How large one camera sees the world.
struct Sight {
  Mat4 viewProjection;
  float pixelsPerMetreAtOne = 0;  // pixels of the picture a metre spans at a distance of one along the view

  // 0 behind the eye.
  float PixelsPerMetre(const Vec3& at) const {
    const float distance = (viewProjection * Vec4(at, 1)).w;
    return distance > 0 ? pixelsPerMetreAtOne / distance : 0;
  }
};

// Scenery is merged into one mesh a chunk of ground, and drawn and culled chunk by chunk, unless clips or
// rules could change it: a model with parts or clips, one that is tinted, one on a layer of its own. The
// software renderer sets up every triangle that is sent, seen or not, and a draw costs it little, so the
// chunks are small: a stand's view, which sees a corner of the island, sends less that it never shows.
constexpr float kChunkSize = 8;

bool CanBatch(const ModelView& view) {
  const Model& model = *view.GetModel();
  return IsStill(view) && model.parts.empty() && model.clipSets.empty() && view.Tint() == kWhite &&
         view.Self().Layer() == 0;
}

// An island's ground and its sea lie within these heights.
constexpr float kGroundBelow = -2, kGroundAbove = 8;

constexpr const char* kBlobVertexShader = R"(
  layout(location = 0) in vec2 corner;
  uniform mat4 viewProjection;
  uniform vec3 centre;
  uniform float radius;
  out vec2 offset;
  void main() {
    offset = corner;
    gl_Position = viewProjection * vec4(centre + vec3(corner.x, 0., corner.y) * radius, 1.);
  })";

constexpr const char* kBlobFragmentShader = R"(
  in vec2 offset;
  out vec4 pixel;
  void main() {
    float shade = (1. - smoothstep(.35, 1., length(offset))) * .42;
    pixel = vec4(mix(vec3(1.), vec3(.62, .6, .78), shade), 1.);
  })";

}  // namespace

// The top graphics level smooths the world's edges after it is drawn, rather than drawing it four times over
// at each pixel's edge, which costs the software renderer as much again as the whole world. A pixel on an
// edge is blended along it with its neighbours; one where little changes is passed through untouched.
constexpr const char* kSmoothingVertexShader = R"(
  out vec2 uv;
  void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.;
    gl_Position = vec4(uv * 2. - 1., 0., 1.);
  })";

constexpr const char* kSmoothingFragmentShader = R"(
  uniform sampler2D picture;
  uniform vec2 texel, origin;
  in vec2 uv;
  out vec4 pixel;
  float Luma(vec3 c) { return dot(c, vec3(.299, .587, .114)); }
  ivec2 last;
  float LumaAt(ivec2 at) { return Luma(texelFetch(picture, clamp(at, ivec2(0), last), 0).rgb); }
  void main() {
    // The neighbours are read unfiltered, which costs the software renderer far less than a filtered read.
    last = textureSize(picture, 0) - 1;
    ivec2 at = ivec2(gl_FragCoord.xy - origin);
    vec4 middle = texelFetch(picture, at, 0);
    float n = LumaAt(at + ivec2(0, 1)), s = LumaAt(at - ivec2(0, 1));
    float e = LumaAt(at + ivec2(1, 0)), w = LumaAt(at - ivec2(1, 0));
    float m = Luma(middle.rgb);
    float low = min(m, min(min(n, s), min(e, w)));
    float high = max(m, max(max(n, s), max(e, w)));
    if (high - low < max(.03, high * .08)) {
      pixel = middle;
      return;
    }
    // Along the edge, which runs across the steepest change.
    vec2 along = vec2(s - n, e - w);
    float least = max((n + s + e + w) * .03, 1. / 128.);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + least), -8., 8.) * texel;
    vec3 near = .5 * (texture(picture, uv - along / 6.).rgb + texture(picture, uv + along / 6.).rgb);
    vec3 far = .5 * near + .25 * (texture(picture, uv - along * .5).rgb + texture(picture, uv + along * .5).rgb);
    float farLuma = Luma(far);
    pixel = vec4(farLuma < low || farLuma > high ? near : far, 1.);
  })";

struct Smoothed {
  Pixels size;
  gl::Framebuffer framebuffer;
  gl::Texture color;
  gl::Renderbuffer depth;

  explicit Smoothed(Pixels pictureSize) : size(pictureSize) {
    gl::Bind(color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
};

struct WorldPainter::Parts {
  ModelPainter models;
  std::optional<Smoothed> smoothed;
  gl::Program smoothingProgram{kSmoothingVertexShader, kSmoothingFragmentShader};
  gl::VertexArray smoothingLayout;
  GroundPainter ground;
  WaterPainter water;
  gl::Program blobProgram{kBlobVertexShader, kBlobFragmentShader};
  gl::VertexArray blobLayout;
  gl::Buffer blobCorners;

  std::optional<gl::Texture> shadowMap;
  gl::Framebuffer shadowFramebuffer;
  SunShadow shadow;  // what this frame is drawn with
  SunShadow kept;    // the map last drawn, kept while a level without shadows is shown
  size_t shadowKey = 0;

  std::vector<std::unique_ptr<ModelPainter::Batch>> batches;
  std::vector<std::unique_ptr<ModelPainter::Batch>> coarseBatches;  // each chunk seen small, if it saves
  // Each chunk seen from far off, merged the first time it is: most chunks never are.
  std::vector<std::optional<std::unique_ptr<ModelPainter::Batch>>> farBatches;
  std::vector<std::vector<const ModelView*>> chunkViews;  // what each chunk holds
  std::vector<size_t> coarseCounts;                       // and its coarse twin's size
  std::set<const ModelView*> batched;                     // drawn with the batches
  size_t batchKey = 0;

  // The models of the world, taken once for all the cameras of one picture while `framed`.
  std::vector<const ModelView*> views;
  bool framed = false;

  // Takes the models and brings the batches and the shadow map up to date, unless the picture has already.
  void Prepare() {
    if (framed) return;
    views = WorldModels();
    RefreshScenery(SceneryKey(true));
    RefreshShadows();
  }

  // All that the kept shadow map depends on: which scenery there is, and where; or with `batchedOnly`, all
  // that the batches do, so that a ship sailing by merges nothing again.
  size_t SceneryKey(bool batchedOnly) {
    size_t key = batchedOnly ? 0 : IslandView::AllLive().size();
    const auto add = [&](const Mat4& matrix, const void* what) {
      key = key * 1000003 + std::hash<const void*>()(what);
      for (int i = 0; i < 4; ++i)
        key = key * 31 + std::hash<float>()(matrix[3][i] + matrix[0][i] + matrix[2][i]);
    };
    if (!batchedOnly)
      for (const IslandView* island : IslandView::AllLive()) add(island->Self().Matrix(), island);
    for (const ModelView* view : views) {
      if (batchedOnly ? !CanBatch(*view) : !IsStill(*view)) continue;
      add(view->Self().Matrix(), view);
      add(Mat4(view->Tint().ToVec4(), Vec4(), Vec4(), Vec4()), view->GetModel().get());
    }
    return key;
  }

  Bounds SceneryBounds() {
    Bounds bounds;
    for (const IslandView* island : IslandView::AllLive()) {
      const Rect& area = island->Layout().area;
      bounds.Include(island->Self().ToWorld(AtHeight(area.min, -1)));
      bounds.Include(island->Self().ToWorld(AtHeight(area.max, 1)));
    }
    if (!IslandView::AllLive().empty()) return bounds;
    for (const ModelView* view : views) {
      const Bounds rest = Transformed(models.MeasureAtRest(*view), view->Self().Matrix());
      bounds.Include(rest.min - 1.f);
      bounds.Include(rest.max + 1.f);
    }
    return bounds;
  }

  void RefreshScenery(size_t key) {
    if (key == batchKey && !batches.empty()) return;
    batchKey = key;
    batches.clear();
    coarseBatches.clear();
    farBatches.clear();
    chunkViews.clear();
    coarseCounts.clear();
    batched.clear();
    struct Group {
      Mesh mesh;
      Mesh coarse;
      std::vector<const ModelView*> views;
      float base = 0;
    };
    std::map<std::tuple<int, int, int>, Group> groups;
    for (const ModelView* view : views) {
      if (!CanBatch(*view)) continue;
      const Vec3 at = view->Self().Position();
      // Each chunk keeps to one height of ground, since its lowest 0.6 m darkens.
      Group& group =
          groups[{static_cast<int>(std::floor(at.x / kChunkSize)),
                  static_cast<int>(std::floor(at.z / kChunkSize)), static_cast<int>(std::lround(at.y * 20))}];
      group.base = at.y;
      group.mesh.Append(view->GetModel()->Flatten(), view->Self().Matrix());
      group.coarse.Append(view->GetModel()->Flatten(Model::Detail::Coarse), view->Self().Matrix());
      group.views.push_back(view);
      batched.insert(view);
    }
    for (const auto& [cell, group] : groups) {
      batches.push_back(ModelPainter::Merge(group.mesh, group.base));
      coarseBatches.push_back(group.coarse.indices.size() < group.mesh.indices.size()
                                  ? ModelPainter::Merge(group.coarse, group.base)
                                  : nullptr);
      farBatches.emplace_back();
      chunkViews.push_back(group.views);
      coarseCounts.push_back(group.coarse.indices.size());
    }
  }

  // The chunk's far twin, or none where it saves nothing on the coarse one.
  const ModelPainter::Batch* FarBatch(size_t i) {
    std::optional<std::unique_ptr<ModelPainter::Batch>>& kept = farBatches[i];
    if (!kept) {
      Mesh far;
      for (const ModelView* view : chunkViews[i])
        far.Append(view->GetModel()->Flatten(Model::Detail::Far), view->Self().Matrix());
      kept.emplace(far.indices.size() < coarseCounts[i] ? ModelPainter::Merge(far, batches[i]->base)
                                                        : nullptr);
    }
    return kept->get();
  }

  void RefreshShadows() {
    if (!Graphics::Shadows()) {
      shadow = {};
      return;
    }
    // The top level softens the shadows' edges with four taps.
    kept.spread = Graphics::PostProcessing() ? 1.6f / kShadowMapSize : 0;
    if (const size_t key = SceneryKey(false); !shadowMap || key != shadowKey) DrawShadowMap(key);
    shadow = kept;
  }

  void DrawShadowMap(size_t key) {
    shadowKey = key;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    if (!shadowMap) {
      shadowMap.emplace();
      gl::Bind(*shadowMap);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                   GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
      glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *shadowMap, 0);
      const GLenum none = GL_NONE;
      glDrawBuffers(1, &none);
      glReadBuffer(GL_NONE);
      glBindFramebuffer(GL_FRAMEBUFFER, previous);
    }

    const Bounds bounds = SceneryBounds();
    if (bounds.IsEmpty()) return;
    const Vec3 centre = bounds.Centre();
    const float reach = glm::length(bounds.Size()) / 2;
    const Mat4 view = glm::lookAt(centre + lighting::kTowardsSun * reach, centre, Vec3(0, 1, 0));
    const Mat4 projection = glm::ortho(-reach, reach, -reach, reach, 0.f, 2 * reach);
    const Mat4 sunViewProjection = projection * view;

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    models.BeginDepth(sunViewProjection);
    for (const auto& batch : batches) models.DrawDepth(*batch);
    for (const ModelView* model : views) {
      if (IsStill(*model) && !batched.contains(model)) models.DrawDepth(*model);
    }
    for (const IslandView* island : IslandView::AllLive()) ground.DrawDepth(*island, sunViewProjection);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

    const Mat4 toTexture = glm::translate(Mat4(1), Vec3(.5f)) * glm::scale(Mat4(1), Vec3(.5f));
    kept = {&*shadowMap, toTexture * sunViewProjection, kept.spread, kept.drawing + 1};
  }

  // Each under what casts it, unless it would be a speck or is out of the picture.
  void DrawBlobs(const Sight& sight) {
    glBindVertexArray(blobLayout);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    blobProgram.Use();
    blobProgram.Set("viewProjection", sight.viewProjection);
    for (const ModelView* view : views) {
      const float radius = view->GetModel()->blobShadow * view->Self().Scale().x;
      if (radius <= 0) continue;
      const Vec3 centre = view->Self().Position() + Vec3(0, 0.03f, 0);
      if (2 * radius * sight.PixelsPerMetre(centre) < kSmallestPixels) continue;
      if (!IsSeen({centre - Vec3(radius, 0, radius), centre + Vec3(radius, 0, radius)}, Mat4(1),
                  sight.viewProjection))
        continue;
      blobProgram.Set("centre", centre);
      blobProgram.Set("radius", radius);
      glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
};

WorldPainter::WorldPainter() : _parts(std::make_unique<Parts>()) {
  const Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  glBindVertexArray(_parts->blobLayout);
  glBindBuffer(GL_ARRAY_BUFFER, _parts->blobCorners);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  gl::DescribeVertices(sizeof(Vec2), {{2, GL_FLOAT, 0}});
}

WorldPainter::~WorldPainter() = default;

void WorldPainter::BeginPicture() {
  _parts->framed = false;
  _parts->Prepare();
  _parts->framed = true;
}

void WorldPainter::EndPicture() { _parts->framed = false; }

void WorldPainter::Draw(const Camera& camera) {
  Parts& the = *_parts;
  the.Prepare();
  // Flushed once more at the end, so that the world is shaded while the interface is set up.
  if (!Graphics::PostProcessing()) {
    DrawScene(camera);
    glFlush();
    return;
  }

  GLint target = 0, viewport[4];
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  glGetIntegerv(GL_VIEWPORT, viewport);
  const Pixels size(viewport[2], viewport[3]);
  if (!the.smoothed || the.smoothed->size != size) the.smoothed.emplace(size);
  glBindFramebuffer(GL_FRAMEBUFFER, the.smoothed->framebuffer);
  glViewport(0, 0, size.x, size.y);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawScene(camera);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  the.smoothingProgram.Use();
  the.smoothingProgram.Set("picture", 0);
  the.smoothingProgram.Set("texel", 1.f / Vec2(size));
  the.smoothingProgram.Set("origin", Vec2(viewport[0], viewport[1]));
  gl::Bind(the.smoothed->color);
  glBindVertexArray(the.smoothingLayout);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glFlush();
}

void WorldPainter::DrawPart(const Camera& camera) {
  Parts& the = *_parts;
  the.Prepare();
  DrawScene(camera);
  glFlush();
}

void WorldPainter::DrawScene(const Camera& camera) {
  Parts& the = *_parts;
  const Mat4 viewProjection = camera.Projection() * camera.View();
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const Sight sight{viewProjection, camera.Projection()[1][1] * static_cast<float>(viewport[3]) / 2};
  const auto seenBelow = [&](const Vec3& at, float pixelsPerMetre) {
    const float seen = sight.PixelsPerMetre(at);
    return seen > 0 && seen < pixelsPerMetre;
  };
  const auto seenSmall = [&](const Vec3& at) { return seenBelow(at, kCoarseBelowPixelsPerMetre); };
  const float seconds = static_cast<float>(std::fmod(Time::Now(), 3600.0));
  // The ground and the sea first, then a flush: the software renderer shades them on its own threads while
  // this one is still busy with the models' many triangles, which it must set up alone. Ground before sea,
  // so that the sea's costly pixels are only shaded where no land lies over them.
  // Of the islands on the sea, only those in the picture: from a ship, one or two of the nine.
  std::vector<const IslandView*> islands;
  for (const IslandView* island : IslandView::AllLive()) {
    const Rect& area = island->Layout().area;
    const float reach = island->openSea ? WaterPainter::kReach : 0;
    const Bounds extent{AtHeight(area.min - reach, kGroundBelow), AtHeight(area.max + reach, kGroundAbove)};
    if (IsSeen(extent, island->Self().Matrix(), viewProjection)) islands.push_back(island);
  }
  for (const IslandView* island : islands) the.ground.Draw(*island, viewProjection, the.shadow);
  the.DrawBlobs(sight);
  // The open sea under the islands that lay their shores on it.
  for (const SeaView* sea : SeaView::AllLive()) the.water.Draw(*sea, viewProjection, seconds);
  for (const IslandView* island : islands)
    the.water.Draw(*island, the.ground.Texture(*island), viewProjection, seconds);
  glFlush();
  the.models.Begin(viewProjection, camera.Self().Position(), the.shadow);
  for (size_t i = 0; i < the.batches.size(); ++i) {
    const ModelPainter::Batch& batch = *the.batches[i];
    if (!(camera.layers & MaskOf(0)) || !IsSeen(batch.bounds, Mat4(1), viewProjection)) continue;
    if (seenBelow(batch.bounds.Centre(), kLeftOutBelowPixelsPerMetre)) continue;
    const Vec3 centre = batch.bounds.Centre();
    const ModelPainter::Batch* far = seenBelow(centre, kFarBelowPixelsPerMetre) ? the.FarBatch(i) : nullptr;
    if (far)
      the.models.Draw(*far);
    else
      the.models.Draw(seenSmall(centre) && the.coarseBatches[i] ? *the.coarseBatches[i] : batch);
  }
  // And again after the scenery, whose pixels are then shaded while the characters are set up.
  glFlush();
  for (const ModelView* view : the.views) {
    if (the.batched.contains(view)) continue;
    if (!(camera.layers & MaskOf(view->Self().Layer()))) continue;
    // Parts that swing stay near their rest: a margin keeps them from vanishing at the edge.
    const Bounds rest = the.models.MeasureAtRest(*view);
    if (!IsSeen({rest.min - 0.5f, rest.max + 0.5f}, view->Self().Matrix(), viewProjection)) continue;
    // A thing of a few pixels, as a chest on an island is from the sea, is not drawn at all.
    const float pixelsPerMetre = sight.PixelsPerMetre(view->Self().Position());
    // What stays where it is, though not batched, is left out with the batches: only what sails about shows
    // in the minimap.
    if (!view->moves && pixelsPerMetre < kLeftOutBelowPixelsPerMetre) continue;
    const Vec3 scale = view->Self().Scale();
    const float extent = glm::length(rest.max - rest.min) * std::max({scale.x, scale.y, scale.z});
    if (extent * pixelsPerMetre < kSmallestPixels) continue;
    the.models.Draw(*view, pixelsPerMetre < kFarBelowPixelsPerMetre      ? Model::Detail::Far
                           : pixelsPerMetre < kCoarseBelowPixelsPerMetre ? Model::Detail::Coarse
                                                                         : Model::Detail::Full);
  }
}

}  // namespace squeeze
