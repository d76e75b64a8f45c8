/*
 * Turns a string into filled outlines with Pango and cairo. The first non-empty text opens the
 * folder's fonts into an engine, which serves later calls too. A call shapes the text at one fixed
 * size, wrapped to the style's width, with colour ranges marked by index. It then walks lines,
 * runs and glyphs, scales cached glyph outlines to the wanted size and gathers them into one mark
 * a word. Alignment, line distance and the caret's end point are worked out here and not by Pango.
 */
#include "platform/display/Fonts.h"

#include "platform/core/CHandle.h"
#include "platform/render/Painter.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <filesystem>
#include <map>
#include <span>
#include <utility>

namespace wt {
namespace {

// All text is shaped at one size and scaled, so that its measures are exactly proportional to its size.
constexpr double shapingSize = 128;
// The pen moves along the top of a line, so each glyph is lowered by this share: at size 50, by 47
// units.
constexpr double baseline = 0.94; // below the top of a line, in units of the size

// Each element of cairo's array is a header followed by its points. The header's length counts
// both, so adding it leads to the next header, and `point(1)` is the first point.
Path currentPath(cairo_t* cairo) {
    const CHandle<cairo_path_t, cairo_path_destroy> source(cairo_copy_path(cairo));
    Path path;
    for (int i = 0; i < source->num_data; i += source->data[i].header.length) {
        const auto point = [&](int n) { return Point{source->data[i + n].point.x, source->data[i + n].point.y}; };
        const bool last = i + source->data[i].header.length >= source->num_data;
        switch (source->data[i].header.type) {
        case CAIRO_PATH_MOVE_TO:
            // After a closed outline cairo adds a move to its start. As the last element it draws
            // nothing, so it is dropped.
            if (!last) path.moveTo(point(1));
            break;
        case CAIRO_PATH_LINE_TO: path.lineTo(point(1)); break;
        case CAIRO_PATH_CURVE_TO: path.curveTo(point(1), point(2), point(3)); break;
        case CAIRO_PATH_CLOSE_PATH: path.close(); break;
        }
    }
    return path;
}

/// Splits the text into runs at the ranges; each run then carries the index of its range.
void markRanges(PangoLayout* layout, const std::vector<ColorRange>& colors) {
    const CHandle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // A child learning to read should see "f" and "i", not a ligature.
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga=0"));
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Not a real colour: the red channel carries the range's index for `colorOf` to read back,
        // so range 2 becomes red 2.
        PangoAttribute* attribute = pango_attr_foreground_new(guint16(i), 0, 0);
        attribute->start_index = guint(colors[i].begin);
        attribute->end_index = guint(colors[i].end);
        // The list takes ownership of the attribute. Unlike a plain insert, this replaces a colour
        // already set on the same bytes, so the later of two overlapping ranges wins.
        pango_attr_list_change(attributes.get(), attribute);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

// `colors` must be the list that `markRanges` was given, since the index is looked up in it. Text
// outside the ranges gets the fallback.
Color colorOf(const PangoGlyphItem& run, const std::vector<ColorRange>& colors, Color fallback) {
    for (const GSList* extra = run.item->analysis.extra_attrs; extra; extra = extra->next)
        if (const auto* attribute = pango_attribute_as_color(static_cast<PangoAttribute*>(extra->data)))
            return colors.at(attribute->color.red).color;
    return fallback;
}

} // namespace

struct Fonts::Engine {
    explicit Engine(const std::string& folder) {
        const CHandle<FcConfig, FcConfigDestroy> config(FcConfigCreate());
        std::error_code error;
        // A folder that cannot be opened gives an empty loop and no exception; `usable` then stays
        // false and `layOut` returns no glyphs.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            usable |= FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(entry.path().c_str())) != 0;
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config.get());
        const CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        // Hinting and rounding would fit outlines and advances to the pixel grid of the shaping
        // size, which would show as uneven spacing once scaled.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
    }

    CHandle<PangoLayout, g_object_unref> shape(const std::string& text, const TextStyle& style) const {
        CHandle<PangoLayout, g_object_unref> layout(pango_layout_new(context.get()));
        const CHandle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family_static(font.get(), "Andika");
        pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(font.get(), shapingSize * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());
        // Brings the width to the shaping size: 200 wide at size 32 becomes 800, or 819200 Pango
        // units. The cap keeps the cast to int in range.
        const double width = std::min(1e9, style.width * shapingSize / style.size * PANGO_SCALE);
        pango_layout_set_width(layout.get(), style.width > 0 ? int(width) : -1);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        const CHandle<gchar, g_free> valid(g_utf8_make_valid(text.data(), gssize(text.size())));
        pango_layout_set_text(layout.get(), valid.get(), -1);
        return layout;
    }

    /// Empty for a character that the font lacks.
    const Path& outline(PangoFont* font, bool bold, PangoGlyph glyph) {
        // The size needs no place in the key, as there is only one. A glyph that cannot be drawn
        // is stored as an empty path and not tried again.
        const auto [entry, isNew] = outlines.try_emplace({bold, glyph});
        if (isNew && font && glyph != PANGO_GLYPH_EMPTY && !(glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
            const cairo_glyph_t placed{glyph, 0, 0};
            cairo_new_path(scratch.get());
            cairo_set_scaled_font(scratch.get(), pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
            cairo_glyph_path(scratch.get(), &placed, 1);
            entry->second = currentPath(scratch.get());
        }
        return entry->second;
    }

    bool usable = false;
    CHandle<PangoFontMap, g_object_unref> map{pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)};
    CHandle<PangoContext, g_object_unref> context{pango_font_map_create_context(map.get())};
    Cairo scratch = scratchContext();
    std::map<std::pair<bool, PangoGlyph>, Path> outlines;
};

Fonts::Fonts(std::string folder) : folder_(std::move(folder)) {}

// Defined here, where Engine is complete, as the unique_ptr has to delete it.
Fonts::~Fonts() = default;

Fonts::Layout Fonts::layOut(const std::string& text, const TextStyle& style, const std::vector<ColorRange>& colors) {
    const double share = style.align == Align::Left ? 0 : style.align == Align::Centre ? 0.5 : 1;
    Layout result{.height = style.lineHeight(), .end = {style.width * share, 0}};
    if (text.empty()) return result;
    if (!engine_) engine_ = std::make_unique<Engine>(folder_);
    if (!engine_->usable) return result;

    const auto layout = engine_->shape(text, style);
    markRanges(layout.get(), colors);
    // At size 32, `scale` is 0.25 and fits the outlines; `unit` also divides by PANGO_SCALE, for
    // Pango's integer measures.
    const double scale = style.size / shapingSize, unit = scale / PANGO_SCALE;
    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    result.width = width * unit;
    result.lines = 0;

    for (const GSList* lines = pango_layout_get_lines_readonly(layout.get()); lines; lines = lines->next) {
        auto* line = static_cast<PangoLayoutLine*>(lines->data);
        PangoRectangle extents;
        pango_layout_line_get_extents(line, nullptr, &extents);
        // Without a set width, lines are aligned within the longest one. A centred line of 120 in
        // a width of 200 has 80 to spare and starts at 40.
        const double spare = (style.width > 0 ? style.width : result.width) - extents.width * unit;
        Point pen{spare * share, result.lines++ * (style.lineHeight() + style.leading)};
        for (const GSList* runs = line->runs; runs; runs = runs->next) {
            const auto& run = *static_cast<PangoGlyphItem*>(runs->data);
            Mark mark{.fill = colorOf(run, colors, style.color)};
            for (const PangoGlyphInfo& glyph : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
                const Point offset{glyph.geometry.x_offset * unit,
                                   glyph.geometry.y_offset * unit + baseline * style.size};
                const Path& outline = engine_->outline(run.item->analysis.font, style.bold, glyph.glyph);
                // A mark a word: a long text is rasterised in tiles, and each traces only the marks that reach it.
                if (outline.verbs().empty()) result.glyphs.add(std::exchange(mark, {.fill = mark.fill}));
                mark.path.append(outline.transformed(Matrix::placing(pen + offset, scale, scale)));
                pen.x += glyph.geometry.width * unit;
            }
            result.glyphs.add(std::move(mark));
        }
        // Overwritten by each line, so the last one stands. After a final newline that is an empty
        // line, with the caret at its start.
        result.end = pen;
    }
    // Leading lies between lines only: three lines of 40 with a leading of 4 end at 88 + 40 = 128.
    result.height = result.end.y + style.lineHeight();
    return result;
}

} // namespace wt
