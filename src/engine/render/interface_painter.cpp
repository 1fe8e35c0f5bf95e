/*
 * Turns canvas items and particles into textured triangles and draws them in the order in which
 * they come. Draw sets up the projections and walks the layered items; the methods for sprites,
 * labels and particles append to one shared vertex list. Use must name the texture, clip and space
 * before triangles are added, and flushes the list when one of them changes, so neighbours that
 * agree share a draw call. Models in panels go to the model painter between batches. Colours are
 * premultiplied throughout, which lets ordinary and glowing pictures share one blend mode.
 */
#include "engine/render/interface_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/particles.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/model_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layering.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"

namespace squeeze {
namespace {

constexpr const char* kVertexShader = R"(
  layout(location = 0) in vec3 position;
  layout(location = 1) in vec2 uv;
  layout(location = 2) in vec4 color;
  uniform mat4 projection;
  out vec2 along;
  out vec4 tint;
  void main() {
    along = uv;
    tint = color;
    gl_Position = projection * vec4(position, 1.);
  })";

constexpr const char* kFragmentShader = R"(
  uniform sampler2D picture;
  in vec2 along;
  in vec4 tint;
  out vec4 pixel;
  void main() { pixel = texture(picture, along) * tint; })";

constexpr int kGlyphPage = 2048;
// Left free on each side of a glyph, so that neighbours on a shelf stand two pixels apart and
// filtering does not mix them.
constexpr int kGlyphPadding = 1;
// Text that is seen very small or very large is drawn no less or more sharp than this.
constexpr float kSmallestZoom = 0.25f;
constexpr float kLargestZoom = 4;

// Flush adds the source to the background times one minus alpha. Half-transparent white becomes
// 0.5 in all four channels and covers half of what is behind it; when it glows its alpha is 0, so
// the background stays whole and light is added.
Rgba Premultiplied(const Color& color, bool glows = false) {
  const float a = Clamp01(color.a);
  return Color{color.r * a, color.g * a, color.b * a, glows ? 0.f : a}.ToRgba();
}

// Left, bottom, right, top edges of a nine-slice, with their share of the picture.
struct Cuts {
  // Cut lines along one axis: the outer edge, the end of the first border, the start of the last
  // border, the other outer edge.
  float at[4];
  // Texture coordinates at the same four lines. They run downwards when the axis is flipped.
  float uv[4];
};

// Splits one axis of a rectangle into its two borders and the middle, which alone stretches. Borders that do
// not fit shrink together.
Cuts Slice(float from, float to, float first, float last, float uvFrom, float uvTo, float natural) {
  const float length = to - from;
  // Borders of 20 and 20 in a length of 30 shrink by 0.75 to 15 each, which leaves no middle. The
  // second test keeps a zero sum from becoming a divisor.
  const float shrink = first + last > length && first + last > 0 ? length / (first + last) : 1;
  // `natural` is the picture's length in pixels. The texture cuts ignore `shrink`, so a border
  // that shrinks still shows all of its art.
  const float uvPerPixel = (uvTo - uvFrom) / natural;
  return {{from, from + first * shrink, to - last * shrink, to},
          {uvFrom, uvFrom + first * uvPerPixel, uvTo - last * uvPerPixel, uvTo}};
}

}  // namespace

// Every glyph at every size and outline that has been drawn, on one page that starts over when it is full.
class InterfacePainter::GlyphAtlas {
 public:
  struct Entry {
    Rect uv;
    Vec2 size;    // in its pixels
    Vec2 origin;  // the pen, from its top left
    float scale;
  };

  GlyphAtlas() : _texture(gl::Upload(Image({kGlyphPage, kGlyphPage}))) {}

  GLuint Texture() const { return _texture; }

  // `onFull` runs before the page is cleared, so that what was batched can be drawn first.
  const Entry& Find(char32_t c, ui::Font font, int size, int outline, const std::function<void()>& onFull) {
    const Key key{c, font, size, outline};
    // The reference points into a map, so it survives later insertions, but not a Clear.
    if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
    const ui::Text::Rendered glyph = ui::Text::Render(c, font, size, outline);
    const Pixels area = glyph.image.size + 2 * kGlyphPadding;
    // Glyphs stand in rows, each as high as its tallest. With the pen at 2040, an area 20 wide
    // would end at 2060, past 2048, so it starts a new row below.
    if (_pen.x + area.x > kGlyphPage) _pen = {0, _pen.y + _shelf}, _shelf = 0;
    if (_pen.y + area.y > kGlyphPage) {
      // Queued vertices hold coordinates on the old page, and Clear replaces that texture, so they
      // have to be drawn before it.
      onFull();
      Clear();
    }
    const Pixels at = _pen + kGlyphPadding;
    // Bound only now, as Clear may just have made a new texture.
    gl::Bind(_texture);
    // An empty picture uploads nothing but still gets an entry, so it is not rendered again.
    if (glyph.image.size.x > 0 && glyph.image.size.y > 0) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, glyph.image.size.x, glyph.image.size.y, GL_RGBA,
                      GL_UNSIGNED_BYTE, glyph.image.pixels.data());
    }
    _pen.x += area.x;
    _shelf = std::max(_shelf, area.y);
    const Vec2 min = Vec2(at) / float(kGlyphPage);
    return _entries[key] = {{min, min + Vec2(glyph.image.size) / float(kGlyphPage)},
                            glyph.image.size,
                            glyph.origin,
                            glyph.scale};
  }

 private:
  using Key = std::tuple<char32_t, ui::Font, int, int>;

  void Clear() {
    // Entries, pen and texture start over together: an entry that outlived its page would point at
    // another glyph's pixels.
    _entries.clear();
    _pen = {};
    _shelf = 0;
    _texture = gl::Upload(Image({kGlyphPage, kGlyphPage}));
  }

  gl::Texture _texture;
  std::map<Key, Entry> _entries;
  // The top left of the next free area, padding included.
  Pixels _pen;
  int _shelf = 0;
};

InterfacePainter::InterfacePainter(ModelPainter& models)
    : _models(models), _program(kVertexShader, kFragmentShader), _glyphs(std::make_unique<GlyphAtlas>()) {
  // The vertex array remembers the attributes and the buffer they read from, so both are bound
  // before the description. Flush then only refills the buffer.
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  gl::DescribeVertices(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                        {2, GL_FLOAT, offsetof(Vertex, uv)},
                                        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
}

// Defined here because the unique_ptr can only destroy GlyphAtlas where the class is complete.
InterfacePainter::~InterfacePainter() = default;

void InterfacePainter::Draw(const Viewport& picture, Canvases canvases) {
  _picture = picture;
  const bool sharp = picture.size.x > kScreenWidth;
  // Pages are cached by name alone, so those of the other sharpness must go before the same names
  // are looked up again.
  if (sharp != _sharp) _pages.clear();
  _sharp = sharp;
  // Deep enough for panels stacked by their z: order comes from the layering, not from depth.
  _screenProjection = glm::ortho(-kScreenSize.x / 2, kScreenSize.x / 2, -kScreenSize.y / 2, kScreenSize.y / 2,
                                 -2000.f, 2000.f);
  const Ref<Camera> camera = Camera::Main();
  _worldProjection = camera ? camera->Projection() * camera->View() : Mat4(1);
  _batch = {};
  _vertices.clear();

  if (canvases != Canvases::Screen) DrawWorldParticles();
  for (const ui::Layered& item : ui::LayeredItems()) {
    const bool world = item.canvas->IsInWorld();
    if ((world && canvases == Canvases::Screen) || (!world && canvases == Canvases::World)) continue;
    DrawCanvasItem(*item.canvas, *item.item, item.clip);
  }
  // The last batch is still queued when the walk ends.
  Flush();
  // A clip left on would also cut whatever is drawn next.
  glDisable(GL_SCISSOR_TEST);
}

void InterfacePainter::DrawWorldParticles() {
  for (const Particles* particles : Particles::AllLive()) {
    // Particles below a canvas are left to DrawCanvasItem, which gives them their canvas's clip
    // and place in the order.
    if (!particles->Self().FindAbove<ui::Canvas>()) DrawParticles(*particles, Mat4(1), true, ui::kUnclipped);
  }
}

void InterfacePainter::DrawCanvasItem(const ui::Canvas& canvas, Component& item, const Rect& clip) {
  const bool world = canvas.IsInWorld();
  // Without a camera the world projection is only an identity matrix, so there is no view to draw
  // the canvas in.
  if (world && !Camera::Main()) return;
  const Mat4 place = canvas.Placement() * canvas.ToCanvas(item.Self());
  if (const auto* sprite = dynamic_cast<const ui::Sprite*>(&item)) {
    if (sprite->Picture().empty() || !sprite->IsShown()) return;
    const SpriteFrame* frame = SpriteCatalog::Get()->Find(sprite->Picture());
    if (!frame) return;
    // Comes before DrawSprite, whose triangles join whichever batch is current.
    Use(PageTexture(frame->page), clip, world);
    return DrawSprite(*sprite, place);
  }
  if (const auto* label = dynamic_cast<const ui::Label*>(&item)) {
    if (!label->IsShown()) return;
    // Letters are drawn as many pixels high as they cover on the display.
    const Mat4 toCanvas = canvas.ToCanvas(item.Self());
    // Projects two points one unit apart in the label's height; their distance on the screen is
    // the label's scale.
    const std::optional<Vec2> bottom = canvas.ToScreen(toCanvas * Vec4(0, 0, 0, 1));
    const std::optional<Vec2> top = canvas.ToScreen(toCanvas * Vec4(0, 1, 0, 1));
    const float perPixel = bottom && top ? glm::distance(*bottom, *top) : 1;
    // At a distance of 1 and a picture twice as high as the screen's units, zoom is 2 and a letter
    // of size 20 is rendered 40 pixels high. The clamp applies before the picture's own scale.
    const float zoom = std::clamp(perPixel, kSmallestZoom, kLargestZoom) * _picture.size.y / kScreenSize.y;
    Use(_glyphs->Texture(), clip, world);
    return DrawLabel(*label, place, zoom);
  }
  if (const auto* particles = dynamic_cast<const Particles*>(&item)) {
    // Particle positions are in world space, so they are first brought into the canvas by its
    // inverse matrix and then placed like its widgets.
    return DrawParticles(*particles, canvas.Placement() * glm::inverse(canvas.Self().Matrix()), world, clip);
  }
  if (const auto* model = dynamic_cast<const ModelView*>(&item); model && world) {
    // A model in the world stands in the world itself; a canvas there holds only flat things.
    return ReportFault(
        fmt::format("{} is a model on a world canvas, which draws none", model->Self().Path()));
  }
  if (const auto* model = dynamic_cast<const ModelView*>(&item)) {
    // A model in a panel is lit as in the world, seen straight on, and clipped like the widgets.
    Flush();
    // glClear obeys the scissor, so the last batch's clip must be off for the whole depth buffer
    // to be cleared. Without that, a model could be hidden by depths drawn earlier.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    Scissor(clip);
    const Mat4 projection = glm::ortho(-kScreenSize.x / 2, kScreenSize.x / 2, -kScreenSize.y / 2,
                                       kScreenSize.y / 2, -2000.f, 2000.f);
    // The inverse canvas matrix takes the model from the world into the canvas, and the projection
    // maps that as it does for widgets.
    _models.Begin(projection * glm::inverse(canvas.Self().Matrix()), {0, 0, -2000});
    _models.Draw(*model);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    _batch = {};
  }
}

void InterfacePainter::DrawSprite(const ui::Sprite& sprite, const Mat4& place) {
  using Fill = ui::Sprite::Fill;
  // Dereferenced unchecked: DrawCanvasItem has already made sure that the catalog has this
  // picture.
  const SpriteFrame& frame = *SpriteCatalog::Get()->Find(sprite.Picture());
  const Rgba color = Premultiplied(sprite.ShownColor());
  const Rect rect = sprite.LocalRect();
  // A sprite faded out to nothing, such as the screen's fade once it has lifted, costs a blend of every
  // pixel that it covers and changes none of them.
  if (color == Rgba(0)) return;
  const Fill fill = sprite.FillKind();
  const float amount = fill == Fill::None ? 1 : sprite.FillAmount();
  if (amount <= 0) return;

  if (fill == Fill::Radial) {
    // Clockwise from the top, as a clock's hand sweeps; the rectangle's edges are straight between corners.
    const Vec2 centre = rect.Centre();
    const Vec2 half = rect.Size() / 2.f;
    const auto edgePoint = [&](float angle) {
      const Vec2 direction{std::sin(angle), std::cos(angle)};
      const float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f,
                                   std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f);
      return centre + direction * reach * (sprite.fillInverted ? Vec2(-1, 1) : Vec2(1));
    };
    const float end = amount * 2 * kPi;
    std::vector<float> angles{0};
    // The angle from straight up to the top right corner: 45 degrees for a square.
    const float corner = std::atan2(half.x, half.y);
    for (const float at : {corner, kPi - corner, kPi + corner, 2 * kPi - corner}) {
      // Corners that the sweep has passed become points of the fan, or a triangle would cut them
      // off. A square at 0.5 ends at 180 degrees and gets 0, 45, 135 and 180, hence three
      // triangles.
      if (at < end) angles.push_back(at);
    }
    angles.push_back(end);
    const auto vertex = [&](Vec2 local) {
      const Vec2 t = (local - rect.min) / rect.Size();
      const Vec2 uv{Mix(frame.uv.min.x, frame.uv.max.x, t.x), Mix(frame.uv.max.y, frame.uv.min.y, t.y)};
      return Vertex{place * Vec4(local, 0, 1), uv, color};
    };
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
      AddTriangle(vertex(centre), vertex(edgePoint(angles[i])), vertex(edgePoint(angles[i + 1])));
    }
    return;
  }

  // A sliced bar keeps its round ends as it empties, until it is shorter than they are.
  Rect shape = rect;
  // `shape` is what the slices are laid out in, `shown` is the part of it that is visible.
  // Unsliced, `shape` stays whole, so a filling bar uncovers its picture instead of squeezing it.
  Rect shown = rect;
  const bool sliced = sprite.IsSliced() && frame.border != Vec4(0);
  const bool flip = sprite.fillInverted;
  if (fill == Fill::Horizontal) {
    const float width = rect.Size().x * amount;
    shown = flip ? Rect{{rect.max.x - width, rect.min.y}, rect.max}
                 : Rect{rect.min, {rect.min.x + width, rect.max.y}};
    if (sliced) {
      const float least = std::min(frame.border.x + frame.border.z, rect.Size().x);
      // With borders of 10 and 10, a bar 100 wide at 0.05 is laid out 20 wide and shown 5 wide:
      // its first end is cut, not squashed. At 0.5 both are 50.
      const float length = std::max(width, least);
      shape = flip ? Rect{{rect.max.x - length, rect.min.y}, rect.max}
                   : Rect{rect.min, {rect.min.x + length, rect.max.y}};
    }
  } else if (fill == Fill::Vertical) {
    const float height = rect.Size().y * amount;
    shown = flip ? Rect{{rect.min.x, rect.max.y - height}, rect.max}
                 : Rect{rect.min, {rect.max.x, rect.min.y + height}};
    if (sliced) {
      // Capped by the rectangle's own height, so that a bar smaller than its borders does not
      // outgrow it.
      const float least = std::min(frame.border.y + frame.border.w, rect.Size().y);
      const float length = std::max(height, least);
      shape = flip ? Rect{{rect.min.x, rect.max.y - length}, rect.max}
                   : Rect{rect.min, {rect.max.x, rect.min.y + length}};
    }
  }

  // x and z are the left and right borders, y and w the top and bottom ones.
  const Vec4 border = sliced ? frame.border : Vec4(0);
  const Cuts xs =
      Slice(shape.min.x, shape.max.x, border.x, border.z, frame.uv.min.x, frame.uv.max.x, frame.size.x);
  // Up the screen is up the picture, whose rows run downwards.
  const Cuts ys =
      Slice(shape.min.y, shape.max.y, border.w, border.y, frame.uv.max.y, frame.uv.min.y, frame.size.y);
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      const Rect cell{{xs.at[column], ys.at[row]}, {xs.at[column + 1], ys.at[row + 1]}};
      const Rect visible = cell.Overlap(shown);
      // Skips cells outside the filled part and those of zero size. Without borders only the
      // middle cell remains, and the divisions below never meet an empty cell.
      if (visible.Size().x <= 1e-4f || visible.Size().y <= 1e-4f) continue;
      // Measured against the whole cell, so a cell 40 wide that is visible for 10 shows the first
      // quarter of its picture.
      const auto u = [&](float x) {
        return Mix(xs.uv[column], xs.uv[column + 1], (x - cell.min.x) / cell.Size().x);
      };
      const auto v = [&](float y) {
        return Mix(ys.uv[row], ys.uv[row + 1], (y - cell.min.y) / cell.Size().y);
      };
      AddQuad(place, visible, {{u(visible.min.x), v(visible.min.y)}, {u(visible.max.x), v(visible.max.y)}},
              color);
    }
  }
}

void InterfacePainter::DrawLabel(const ui::Label& label, const Mat4& place, float zoom) {
  const ui::TextLayout& layout = label.Layout();
  const ui::TextStyle& style = label.Style();
  const Color shown = label.ShownColor();
  // A visible outline keeps at least one pixel: a width of 0.5 at zoom 0.6 rounds to 0 and is
  // raised to 1.
  const int outline = style.outlineWidth > 0 && style.outline.a > 0
                          ? std::max(1, int(std::lround(style.outlineWidth * zoom)))
                          : 0;
  const auto flushFirst = [this] { Flush(); };
  // All outlines go down before the first letter, so that no outline covers the letter next to it.
  for (const int pass : {0, 1}) {
    if (pass == 0 && outline == 0) continue;
    for (const ui::PlacedGlyph& glyph : layout.glyphs) {
      const bool emoji = glyph.font == ui::Font::Emoji;
      if (pass == 0 && emoji) continue;
      const int size = std::clamp(int(std::lround(glyph.size * zoom)), 4, 300);
      const GlyphAtlas::Entry& entry =
          _glyphs->Find(glyph.character, glyph.font, size, pass == 0 ? outline : 0, flushFirst);
      // A full atlas starts over on a new texture.
      Use(_glyphs->Texture(), _batch.clip, _batch.world);
      // Takes rendered pixels back to the label's units: a size of 20 rendered at 40 with scale 1
      // gives 0.5. As it divides by the clamped size, a letter keeps its size in the layout even
      // when the clamp applies.
      const float k = entry.scale * glyph.size / size;
      // The origin counts down from the picture's top while the label's y runs up, hence the
      // opposite signs.
      const Vec2 topLeft = glyph.pen + Vec2(-entry.origin.x, entry.origin.y) * k;
      const Rect rect{{topLeft.x, topLeft.y - entry.size.y * k}, {topLeft.x + entry.size.x * k, topLeft.y}};
      // Colour codes and emoji keep their own colours; the label's fade applies to all.
      Color color = pass == 0 ? style.outline : emoji ? kWhite : glyph.color.value_or(shown.WithAlpha(1));
      color.a *= shown.a;
      AddQuad(place, rect, {{entry.uv.min.x, entry.uv.max.y}, {entry.uv.max.x, entry.uv.min.y}},
              Premultiplied(color));
    }
  }
}

void InterfacePainter::DrawParticles(const Particles& particles, const Mat4& place, bool billboard,
                                     const Rect& clip) {
  const std::vector<Particles::Shown> shown = particles.Snapshot();
  if (shown.empty()) return;
  const ParticleStyle& style = particles.Style();
  const SpriteFrame* frame = SpriteCatalog::Get()->Find(style.sprite.empty() ? "ui/dot" : style.sprite);
  if (!frame) return;
  Use(PageTexture(frame->page), clip, billboard);
  Vec3 right = kRight;
  Vec3 up = kUp;
  const Ref<Camera> camera = Camera::Main();
  if (billboard && camera) {
    // Turns the quad's axes with the camera, so that particles in the world face it.
    right = camera->Self().Rotation() * kRight;
    up = camera->Self().Rotation() * kUp;
  }
  for (const Particles::Shown& particle : shown) {
    const Rgba color = Premultiplied(particle.color, style.glows);
    const float angle = glm::radians(particle.angle);
    // Half the width and half the height, turned by the particle's angle. Only the centre goes
    // through `place`, so its scale does not change a particle's size.
    const Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * particle.size / 2.f;
    const Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * particle.size / 2.f;
    const Vec3 centre = place * Vec4(particle.position, 1);
    const Vertex a{centre - across - along, {frame->uv.min.x, frame->uv.max.y}, color};
    const Vertex b{centre + across - along, {frame->uv.max.x, frame->uv.max.y}, color};
    const Vertex c{centre + across + along, {frame->uv.max.x, frame->uv.min.y}, color};
    const Vertex d{centre - across + along, {frame->uv.min.x, frame->uv.min.y}, color};
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }
}

void InterfacePainter::Use(GLuint texture, const Rect& clip, bool world) {
  if (texture == _batch.texture && clip == _batch.clip && world == _batch.world) return;
  Flush();
  // Set after Flush, which still needs the old texture, clip and space for the queued triangles.
  _batch = {texture, clip, world};
}

void InterfacePainter::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  _vertices.push_back(a);
  _vertices.push_back(b);
  _vertices.push_back(c);
}

void InterfacePainter::AddQuad(const Mat4& place, const Rect& rect, const Rect& uv, Rgba color) {
  // Corners run round from rect.min, and uv.min belongs to that corner. Callers pass the larger v
  // in uv.min to keep pictures upright.
  const Vertex a{place * Vec4(rect.min, 0, 1), uv.min, color};
  const Vertex b{place * Vec4(rect.max.x, rect.min.y, 0, 1), {uv.max.x, uv.min.y}, color};
  const Vertex c{place * Vec4(rect.max, 0, 1), uv.max, color};
  const Vertex d{place * Vec4(rect.min.x, rect.max.y, 0, 1), {uv.min.x, uv.max.y}, color};
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

GLuint InterfacePainter::PageTexture(const std::string& page) {
  const auto found = _pages.find(page);
  if (found != _pages.end()) return found->second;
  // Read past the resources' cache: once GL holds the page, its pixels are not needed again.
  return _pages.emplace(page, gl::Upload(Image::Load(SpriteCatalog::PageResource(page, _sharp))))
      .first->second;
}

void InterfacePainter::Scissor(const Rect& clip) {
  if (clip == ui::kUnclipped) return glDisable(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  const float zoom = float(_picture.size.y) / kScreenSize.y;
  // Clips count from the screen's centre, glScissor from the lower left in pixels. Rounding
  // outwards keeps partly covered pixels: at zoom 2, edges at 10.3 and 30.3 from the left become
  // 20 and 61.
  const Vec2 low = glm::floor((glm::max(clip.min, -kScreenSize / 2.f) + kScreenSize / 2.f) * zoom);
  const Vec2 high = glm::ceil((glm::min(clip.max, kScreenSize / 2.f) + kScreenSize / 2.f) * zoom);
  // A clip wholly off the screen would give a negative size, which GL rejects, leaving the
  // previous scissor in force. Zero draws nothing.
  const Pixels size = glm::max(Pixels(high - low), 0);
  glScissor(_picture.origin.x + int(low.x), _picture.origin.y + int(low.y), size.x, size.y);
}

void InterfacePainter::Flush() {
  // With nothing queued the GL state stays as it is, the scissor included.
  if (_vertices.empty()) return;
  // Set anew for each batch, as the model painter may have drawn since the last one. Culling must
  // be off because an inverted radial fill winds the other way.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Scissor(_batch.clip);
  _program.Use();
  _program.Set("projection", _batch.world ? _worldProjection : _screenProjection);
  _program.Set("picture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _batch.texture);
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
  // Only the vertices go; the batch stays current, so more triangles with the same texture and
  // clip can follow.
  _vertices.clear();
}

}  // namespace squeeze
