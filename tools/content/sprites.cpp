#include "content/sprites.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "content/compilers.h"
#include "content/island_bake.h"
#include "engine/base/pack.h"
#include "engine/base/text.h"
#include "engine/platform/window.h"
#include "engine/render/sprite_catalog.h"
#include "engine/ui/text.h"
#include "islands/island_table.h"

namespace squeeze::content {
namespace {

constexpr int kSharp = SpriteCatalog::kSharpScale;
// Room around each picture on a page, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;
constexpr int kPageWidth = 1024;
constexpr float kEmojiWidth = 136.f / 128;

struct Picture {
  std::string name;  // "ui/panel"
  Place place;
  Vec2 size;    // natural
  Vec4 border;  // left, top, right, bottom
  // Draws the picture at a scale into a surface of at least its size times that scale.
  std::function<Image(int scale)> draw;
  // On a page of its own: a large picture that the game shows one at a time, such as an island's map, so
  // that showing one does not load the others.
  bool alone = false;
};

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

Surface MakeSurface(Pixels size) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), cairo_surface_destroy};
}

// Cairo keeps premultiplied pixels as native 32-bit words: B, G, R, A in memory on this machine.
Image ToImage(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const Pixels size{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
  const int stride = cairo_image_surface_get_stride(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  Image image(size);
  for (int y = 0; y < size.y; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < size.x; ++x) {
      const uint32_t word = row[x];
      image.At(x, y) = Rgba(word >> 16 & 255, word >> 8 & 255, word & 255, word >> 24);
    }
  }
  return image;
}

Surface FromImage(const Image& image) {
  Surface surface = MakeSurface(image.size);
  cairo_surface_flush(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  uint8_t* data = cairo_image_surface_get_data(surface.get());
  for (int y = 0; y < image.size.y; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < image.size.x; ++x) {
      const Rgba p = image.At(x, y);
      row[x] = uint32_t(p.a) << 24 | uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b;
    }
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

// The whole picture stretched over `size` pixels, on a surface of that size rounded up.
Image DrawSvg(const std::string& bytes, const Place& place, Vec2 size) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error);
  Surface surface = MakeSurface(glm::ceil(size));
  cairo_t* cairo = cairo_create(surface.get());
  const RsvgRectangle viewport{0, 0, size.x, size.y};
  const bool drawn = handle && rsvg_handle_render_document(handle, cairo, &viewport, &error);
  cairo_destroy(cairo);
  if (handle) g_object_unref(handle);
  if (!drawn) {
    const std::string reason = error ? error->message : "it cannot be drawn";
    if (error) g_error_free(error);
    place.Fail("{}", reason);
  }
  return ToImage(surface.get());
}

Picture ReadSvg(const Path& file, const std::string& name) {
  const Place place{file.string(), 1};
  const std::string bytes = ReadText(file);
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error);
  if (!handle) {
    const std::string reason = error ? error->message : "unreadable";
    if (error) g_error_free(error);
    place.Fail("this is not a picture: {}", reason);
  }
  gdouble width = 0, height = 0;
  const bool sized = rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height);
  g_object_unref(handle);
  if (!sized || width <= 0 || height <= 0) place.Fail("the picture needs a width and a height in pixels");

  Picture picture{name, place, {width, height}, {}, {}};
  picture.draw = [bytes, place, width, height](int scale) {
    return DrawSvg(bytes, place, Vec2(width, height) * float(scale));
  };
  return picture;
}

// An emoji sprite, alone or, with on=PLATE, set on a plate drawn from the folder's PLATE.svg, so that goods
// share the frame of the pictures beside them.
Picture ReadEmoji(const Line& line, const std::string& folder, const std::vector<Picture>& svgs) {
  line.Expect(2, 2, {"size", "on"});
  const std::u32string characters = DecodeUtf8(line.Word(1).text);
  std::u32string shown;
  for (const char32_t c : characters) {
    if (c != 0xFE0F) shown += c;
  }
  if (shown.size() != 1) line.Fail("an emoji is one character");
  const char32_t character = shown[0];
  if (!ui::Text::HasGlyph(ui::Font::Emoji, character))
    line.Fail("the emoji font has no \"{}\"", line.Word(1).text);
  const float height = line.Get("size", 64.f);
  const Vec2 glyphSize{height * kEmojiWidth, height};

  const Picture* plate = nullptr;
  if (const std::string on = line.Get("on", std::string()); !on.empty()) {
    const auto found = std::ranges::find(svgs, folder + "/" + on, &Picture::name);
    if (found == svgs.end()) line.Fail("there is no picture {}.svg here", on);
    plate = &*found;
  }
  const Vec2 size = plate ? plate->size : glyphSize;
  Picture picture{folder + "/" + line.Word(0).text, line, size, {}, {}};
  // On a plate the emoji fills the plate's inner face, a little above its middle, clear of the rim below.
  const float fit = plate ? std::min(size.x / glyphSize.x, size.y / glyphSize.y) * 0.6f : 1;
  const Vec2 at =
      plate ? Vec2((size.x - glyphSize.x * fit) / 2, size.y * 0.46f - glyphSize.y * fit / 2) : Vec2(0);
  picture.draw = [character, size, glyphSize, fit, at,
                  drawPlate = plate ? plate->draw : std::function<Image(int)>()](int scale) {
    const ui::Text::Rendered glyph = ui::Text::Render(character, ui::Font::Emoji, 0, 0);
    const Surface source = FromImage(glyph.image);
    const Pixels target = glm::ceil(size * float(scale));
    Surface surface = MakeSurface(target);
    cairo_t* cairo = cairo_create(surface.get());
    if (drawPlate) {
      const Surface plateSurface = FromImage(drawPlate(scale));
      cairo_set_source_surface(cairo, plateSurface.get(), 0, 0);
      cairo_paint(cairo);
    }
    cairo_translate(cairo, at.x * scale, at.y * scale);
    cairo_scale(cairo, glyphSize.x * fit * scale / glyph.image.size.x,
                glyphSize.y * fit * scale / glyph.image.size.y);
    cairo_set_source_surface(cairo, source.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BEST);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    return ToImage(surface.get());
  };
  return picture;
}

// The island maps' picture of an island seen from above: its baked ground over the sea, shaded by depth,
// with its solids as roofs and walls and its trees as crowns. It covers the island table's fixed window at
// this many pixels a metre, north up.
constexpr float kMapPixelsPerMetre = 2.5f;

Color MapSea(float distance) {
  // The look's water, by the distance from the shore.
  struct Stop {
    float metres;
    Color color;
  };
  static constexpr Stop kStops[] = {{0, Color::Hex(0xB5F2D8)},
                                    {1.2f, Color::Hex(0x4FE0D4)},
                                    {3.4f, Color::Hex(0x1FBFDA)},
                                    {6.5f, Color::Hex(0x1788D6)}};
  if (distance <= 0) return kStops[0].color;
  for (size_t i = 1; i < std::size(kStops); ++i) {
    if (distance < kStops[i].metres) {
      const float t = (distance - kStops[i - 1].metres) / (kStops[i].metres - kStops[i - 1].metres);
      return Mix(kStops[i - 1].color, kStops[i].color, t);
    }
  }
  return kStops[std::size(kStops) - 1].color;
}

Image DrawIslandMap(IslandSource island, const Palette& palette, int scale) {
  const float density = kMapPixelsPerMetre * float(scale);
  const Vec2 half = IslandTable::kMapPictureExtent / 2.f;
  island.area = {-half, half};
  const Image ground = BakeGroundTexture(island, palette, density);
  // The ground's rows run from -z; the map's from +z, which is up.
  Image map(ground.size);
  for (int y = 0; y < map.size.y; ++y) {
    for (int x = 0; x < map.size.x; ++x) {
      const Rgba texel = ground.At(x, ground.size.y - 1 - y);
      const float shore = IslandLayout::ShoreDistance(texel.a);
      const Color sea = MapSea(-shore);
      const float land = glm::clamp(shore * 2.f + 0.5f, 0.f, 1.f);
      const Color color = Mix(sea, Color(texel.r / 255.f, texel.g / 255.f, texel.b / 255.f, 1), land);
      map.At(x, y) = Rgba(glm::clamp(Vec4(color.r, color.g, color.b, 1) * 255.f + 0.5f, 0.f, 255.f));
    }
  }
  Surface surface = FromImage(map);
  cairo_t* cairo = cairo_create(surface.get());
  const auto toMap = [&](Vec2 ground) {
    return Vec2((ground.x + half.x) * density, (half.y - ground.y) * density);
  };
  // Solids: buildings, walls and fences, each a box seen from above with a darker rim.
  for (const Blocker& blocker : island.blockers) {
    const Vec2 at = toMap(XZ(blocker.centre));
    cairo_save(cairo);
    cairo_translate(cairo, at.x, at.y);
    cairo_rotate(cairo, glm::radians(blocker.heading));
    const Vec2 size = XZ(blocker.size) * density;
    const bool building = blocker.size.y > 2.5f;
    const Color face = building ? Color::Hex(0xF2704E) : Color::Hex(0xD9A062);
    cairo_rectangle(cairo, -size.x / 2, -size.y / 2, size.x, size.y);
    cairo_set_source_rgb(cairo, face.r, face.g, face.b);
    cairo_fill_preserve(cairo);
    cairo_set_source_rgba(cairo, 0.42, 0.23, 0.12, 0.55);
    cairo_set_line_width(cairo, std::max(1.f, density * 0.25f));
    cairo_stroke(cairo);
    cairo_restore(cairo);
  }
  // Trees and bushes as round crowns.
  for (size_t i = 0; i < island.props.size(); ++i) {
    const std::string& model = island.props[i].model;
    const bool tree = model.find("palm") != std::string::npos || model.find("tree") != std::string::npos;
    const bool bush = model.find("bush") != std::string::npos;
    if (!tree && !bush) continue;
    const Vec2 at = toMap(XZ(island.props[i].position));
    const float radius = std::max(island.footprints[i] * (tree ? 1.7f : 1.1f), 0.8f) * density;
    const Color crown = tree ? Color::Hex(0x23904A) : Color::Hex(0x6CC943);
    cairo_arc(cairo, at.x, at.y + radius * 0.25f, radius, 0, 2 * glm::pi<double>());
    cairo_set_source_rgba(cairo, 0.1, 0.3, 0.15, 0.3);
    cairo_fill(cairo);
    cairo_arc(cairo, at.x, at.y, radius, 0, 2 * glm::pi<double>());
    cairo_set_source_rgb(cairo, crown.r, crown.g, crown.b);
    cairo_fill(cairo);
  }
  cairo_destroy(cairo);
  return ToImage(surface.get());
}

// The models are read once for all the islands of a folder.
Picture ReadIslandPicture(const Line& line, const std::string& folder, const Build& build,
                          Fingerprint& inputs, std::shared_ptr<const ModelSources>& sources) {
  line.Expect(2, 2);
  const Path file = build.ContentFolder() / "islands" / (line.Word(1).text + ".txt");
  if (!std::filesystem::exists(file)) line.Word(1).Fail("there is no island {}", line.Word(1).text);
  if (!sources) sources = std::make_shared<const ModelSources>(build);
  inputs.Add(std::to_string(sources->fingerprint.Value())).AddFiles({file});
  const std::string island = line.Word(1).text;
  Picture picture{
      folder + "/" + line.Word(0).text, line, IslandTable::kMapPictureExtent * kMapPixelsPerMetre, {}, {}};
  picture.draw = [sources = sources, file, island](int scale) {
    return DrawIslandMap(ReadIsland(ReadSource(file), island, sources->palette, sources->library),
                         sources->palette, scale);
  };
  picture.alone = true;
  return picture;
}

// The pictures of one folder: its SVGs, with the borders and emoji of its sprites.txt.
std::vector<Picture> ReadFolder(const Build& build, const Path& folder, Fingerprint& inputs) {
  const std::string page = folder.filename().string();
  std::vector<Picture> pictures;
  for (const Path& file : build.Sources(Path("sprites") / page, ".svg")) {
    pictures.push_back(
        ReadSvg(file, page + "/" + file.lexically_relative(folder).replace_extension().string()));
  }
  const Path list = folder / "sprites.txt";
  if (!std::filesystem::exists(list)) return pictures;
  const size_t svgs = pictures.size();
  std::shared_ptr<const ModelSources> models;
  for (const Line& line : ReadSource(list)) {
    if (line.keyword == "emoji") {
      pictures.push_back(ReadEmoji(line, page, {pictures.begin(), pictures.begin() + svgs}));
    } else if (line.keyword == "island") {
      pictures.push_back(ReadIslandPicture(line, page, build, inputs, models));
    } else if (line.keyword == "slice") {
      line.Expect(5, 5);
      const std::string name = page + "/" + line.Word(0).text;
      const auto found = std::ranges::find(pictures, name, &Picture::name);
      if (found == pictures.end()) line.Fail("there is no picture {}.svg here", line.Word(0).text);
      found->border = {line.Word(1).Float(), line.Word(2).Float(), line.Word(3).Float(),
                       line.Word(4).Float()};
      if (found->border.x + found->border.z > found->size.x ||
          found->border.y + found->border.w > found->size.y) {
        line.Fail("the borders are wider than the {} x {} picture", found->size.x, found->size.y);
      }
    } else {
      line.Fail("\"{}\" is neither slice, emoji nor island", line.keyword);
    }
  }
  std::ranges::sort(pictures, {}, &Picture::name);
  for (size_t i = 1; i < pictures.size(); ++i) {
    if (pictures[i].name == pictures[i - 1].name)
      pictures[i].place.Fail("{} is defined twice", pictures[i].name);
  }
  return pictures;
}

// Shelves, tallest first, on pages no taller than the catalog allows: a folder that fills one goes on to the
// next, and a picture that stands alone comes last on a page of its own. Gives each picture's page and top
// left corner there, at natural size, and the size of each page.
std::vector<Pixels> Pack(const std::vector<Picture>& pictures, std::vector<int>& pages,
                         std::vector<Pixels>& places) {
  std::vector<size_t> order;
  for (size_t i = 0; i < pictures.size(); ++i)
    if (!pictures[i].alone) order.push_back(i);
  std::ranges::stable_sort(order, std::greater<>(), [&](size_t i) { return pictures[i].size.y; });
  int width = kPageWidth;
  for (const size_t i : order) width = std::max(width, int(std::ceil(pictures[i].size.x)) + 2 * kPadding);
  pages.assign(pictures.size(), 0);
  places.assign(pictures.size(), {});
  std::vector<Pixels> sizes;
  Pixels pen{kPadding, kPadding};
  int shelf = 0;
  for (const size_t i : order) {
    const Pixels size = glm::ceil(pictures[i].size);
    if (pen.x + size.x + kPadding > width) pen = {kPadding, pen.y + shelf + kPadding}, shelf = 0;
    if (pen.y + size.y + kPadding > SpriteCatalog::kPageHeight && pen.y > kPadding) {
      sizes.emplace_back(width, pen.y);
      pen = {kPadding, kPadding}, shelf = 0;
    }
    if (pen.y + size.y + kPadding > SpriteCatalog::kPageHeight)
      pictures[i].place.Fail("{} is taller than a page of sprites, {} pixels", pictures[i].name,
                             SpriteCatalog::kPageHeight);
    pages[i] = static_cast<int>(sizes.size());
    places[i] = pen;
    pen.x += size.x + kPadding;
    shelf = std::max(shelf, size.y);
  }
  if (!order.empty()) sizes.emplace_back(width, pen.y + shelf + kPadding);
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (!pictures[i].alone) continue;
    const Pixels size = glm::ceil(pictures[i].size);
    if (size.y + 2 * kPadding > SpriteCatalog::kPageHeight)
      pictures[i].place.Fail("{} is taller than a page of sprites, {} pixels", pictures[i].name,
                             SpriteCatalog::kPageHeight);
    pages[i] = static_cast<int>(sizes.size());
    places[i] = {kPadding, kPadding};
    sizes.push_back(size + 2 * kPadding);
  }
  return sizes;
}

Products BakeFolders(const std::vector<std::pair<std::string, std::vector<Picture>>>& folders) {
  Products products;
  SpriteCatalog catalog;
  for (const auto& [folder, pictures] : folders) {
    std::vector<int> pageOf;
    std::vector<Pixels> places;
    const std::vector<Pixels> pageSizes = Pack(pictures, pageOf, places);
    for (int page = 0; page < static_cast<int>(pageSizes.size()); ++page) {
      const std::string name = SpriteCatalog::PageName(folder, page);
      for (const int scale : {1, kSharp}) {
        Image sheet(pageSizes[page] * scale);
        // Each picture's edge runs on into half the gap, so that a small picture drawn large (a plain
        // colour stretched over the screen) keeps its edge instead of fading into the page's gap.
        for (size_t i = 0; i < pictures.size(); ++i)
          if (pageOf[i] == page)
            sheet.PasteWithBorder(pictures[i].draw(scale), places[i] * scale, kPadding / 2 * scale);
        products[SpriteCatalog::PageResource(name, scale != 1) + ".png"] = sheet.ToPng();
      }
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
      const Vec2 pageSize = pageSizes[pageOf[i]];
      const Vec2 topLeft = Vec2(places[i]) / pageSize;
      catalog.frames.push_back({pictures[i].name,
                                SpriteCatalog::PageName(folder, pageOf[i]),
                                {topLeft, topLeft + pictures[i].size / pageSize},
                                pictures[i].size,
                                pictures[i].border});
    }
  }
  std::ranges::sort(catalog.frames, {}, &SpriteFrame::name);
  products["Sprites/catalog.bin"] = squeeze::Pack(catalog);
  return products;
}

// A desktop wants straight alpha, while Cairo draws premultiplied.
Image Unpremultiplied(Image image) {
  for (Rgba& pixel : image.pixels) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    pixel = Rgba(glm::min(Vec3(pixel) * 255.f / float(pixel.a) + .5f, Vec3(255)), pixel.a);
  }
  return image;
}

}  // namespace

void AddIconJob(Build& build) {
  const Path file = build.ContentFolder() / "desktop" / (std::string(kIconName) + ".svg");
  const Place place{file.string(), 1};
  const std::string bytes = ReadText(file);
  build.Add("icon", Fingerprint().Add(bytes), [bytes, place] {
    Products products;
    // Each size is drawn afresh from the lines, so that a small one stays sharp.
    for (const int size : kIconSizes) {
      products[IconResource(size) + ".png"] = Unpremultiplied(DrawSvg(bytes, place, Vec2(size))).ToPng();
    }
    return products;
  });
}

void AddSpriteJobs(Build& build) {
  const Path root = build.ContentFolder() / "sprites";
  std::vector<Path> folders;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(root, missing)) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  std::ranges::sort(folders);

  Fingerprint inputs;
  std::vector<std::pair<std::string, std::vector<Picture>>> read;
  for (const Path& folder : folders) {
    const std::string page = folder.filename().string();
    inputs.Add(page).AddFiles(build.Sources(Path("sprites") / page, ".svg"));
    if (std::filesystem::exists(folder / "sprites.txt")) inputs.AddFiles({folder / "sprites.txt"});
    read.emplace_back(page, ReadFolder(build, folder, inputs));
  }
  build.Add("sprites", inputs, [read] { return BakeFolders(read); });
}

Image DrawSprites(const DrawRequest& request) {
  constexpr int kCell = 200;
  constexpr int kColumns = 5;
  std::vector<const SpriteFrame*> frames;
  const auto catalog = SpriteCatalog::Get();
  for (const std::string& folder : request.names) {
    for (const SpriteFrame& frame : catalog->frames) {
      if (frame.name.starts_with(folder + "/")) frames.push_back(&frame);
    }
    if (frames.empty()) throw SourceError(fmt::format("There are no sprites in {}.", folder));
  }
  const int rows = (static_cast<int>(frames.size()) + kColumns - 1) / kColumns;
  Image sheet({kCell * kColumns, kCell * rows}, Rgba(236, 228, 214, 255));
  for (size_t i = 0; i < frames.size(); ++i) {
    const SpriteFrame& frame = *frames[i];
    const auto page = SpriteCatalog::Page(frame.page, false);
    const Pixels cell{int(i) % kColumns * kCell, int(i) / kColumns * kCell};
    const Pixels from = glm::round(frame.uv.min * Vec2(page->size));
    const Pixels size = glm::min(Pixels(glm::ceil(frame.size)), Pixels(kCell - 8, kCell - 30));
    const Pixels at = cell + Pixels((kCell - size.x) / 2, (kCell - 24 - size.y) / 2);
    // Over the light cell, as premultiplied pixels are composited.
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const Rgba src = page->At(from.x + x, from.y + y);
        Rgba& dst = sheet.At(at.x + x, at.y + y);
        dst = Rgba(Vec4(src) + Vec4(dst) * (1 - src.a / 255.f));
        dst.a = 255;
      }
    }
    // The name under it, small.
    float pen = cell.x + 6;
    for (const char32_t c : DecodeUtf8(frame.name.substr(frame.name.find('/') + 1))) {
      const ui::Text::Rendered glyph = ui::Text::Render(c, ui::Font::Latin, 18, 0);
      const Pixels top{int(pen - glyph.origin.x), cell.y + kCell - 26};
      for (int y = 0; y < glyph.image.size.y && top.y + y < sheet.size.y; ++y) {
        for (int x = 0; x < glyph.image.size.x && top.x + x < cell.x + kCell; ++x) {
          const float a = glyph.image.At(x, y).a / 255.f;
          Rgba& dst = sheet.At(top.x + x, top.y + y);
          dst = Rgba(Mix(Vec4(dst), Vec4(107, 58, 30, 255), a));
        }
      }
      pen += glyph.image.size.x - glyph.origin.x;
    }
  }
  return sheet;
}

}  // namespace squeeze::content
