/*
 * Reads the attributes of a "particles" XML element into ParticleSettings. load fetches and parses
 * the text, and readSettings fills a default set through Attributes, which gathers malformed
 * values into one flag. An absent attribute leaves the value as it was, while a malformed number
 * or colour makes the whole file unusable. The image path is put through Files::beside only once
 * the settings are accepted.
 */
#include "engine/graphics/ParticleSettings.h"

#include "engine/base/ColorText.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

constexpr int kMostParticles = 10000;

/// Reads the attributes that are there, and remembers whether one of them was malformed.
class Attributes
{
public:
    explicit Attributes(pugi::xml_node element) : m_element(element) {}

    // Once false it stays false, so one check after all the reads is enough.
    bool areSound() const { return m_sound; }

    void read(const char* name, float& first, float& second, float& third)
    {
        // sscanf leaves the numbers it does not reach: "5 2" sets two and keeps the third. One
        // number is enough, but an infinity or NaN in any of the three spoils the sum. Such a
        // value has been stored by then, so check areSound before using it.
        if (const pugi::xml_attribute attribute = m_element.attribute(name))
            m_sound &= std::sscanf(attribute.value(), "%f %f %f", &first, &second, &third) > 0 &&
                       std::isfinite(first + second + third);
    }

    void read(const char* name, float& first, float& second)
    {
        // Starts at 0 so that it adds nothing to the check of the sum.
        float unused = 0;
        read(name, first, second, unused);
    }

    void read(const char* name, float& number)
    {
        float unused = 0;
        read(name, number, unused);
    }

    void read(const char* name, ParticleSettings::Range& range) { read(name, range.mean, range.variance); }
    void read(const char* name, Vec2& vector) { read(name, vector.x, vector.y); }

    void read(const char* name, Color& color)
    {
        const pugi::xml_attribute attribute = m_element.attribute(name);
        // An absent attribute yields the current colour, which counts as sound.
        const std::optional<Color> parsed = attribute ? parseColor(attribute.value()) : color;
        m_sound &= parsed.has_value();
        color = parsed.value_or(color);
    }

private:
    pugi::xml_node m_element;
    bool m_sound = true;
};

Color readColorVariance(Attributes& attributes)
{
    float red = 0, green = 0, blue = 0;
    attributes.read("colorVariance", red, green, blue);
    // Leaves before the casts below, because a NaN would pass through the clamp. The flag covers
    // earlier attributes too, which does no harm, as the caller then refuses the settings anyway.
    if (!attributes.areSound())
        return kTransparent;
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)); };
    return {channel(red), channel(green), channel(blue), 0};
}

std::optional<ParticleSettings> readSettings(const pugi::xml_node& element)
{
    ParticleSettings settings;
    settings.image = element.attribute("image").value();
    // Does not go through Attributes; text that is no number reads as 0, which the check of the
    // count refuses.
    settings.count = element.attribute("count").as_int(settings.count);
    settings.additive = element.attribute("blend").value() == std::string_view("add");

    Attributes attributes(element);
    attributes.read("duration", settings.duration);
    attributes.read("rate", settings.rate);
    attributes.read("life", settings.life);
    attributes.read("angle", settings.angle);
    attributes.read("speed", settings.speed);
    attributes.read("spread", settings.spread);
    attributes.read("gravity", settings.gravity);
    attributes.read("startSize", settings.startSize);
    attributes.read("endSize", settings.endSize);
    attributes.read("startSpin", settings.startSpin);
    attributes.read("endSpin", settings.endSpin);
    attributes.read("startColor", settings.startColor);
    // Must stand between the two reads, so that a file without an end colour keeps its start
    // colour throughout.
    settings.endColor = settings.startColor;
    attributes.read("endColor", settings.endColor);
    settings.colorVariance = readColorVariance(attributes);

    // The mean life must be positive, but its variance may still reach below zero; the emitter
    // raises such a life to its shortest.
    const bool sensible = settings.count > 0 && settings.count <= kMostParticles && settings.life.mean > 0;
    if (!attributes.areSound() || !sensible || settings.image.empty())
        return std::nullopt;
    return settings;
}

} // namespace

std::optional<ParticleSettings> ParticleSettings::load(const std::string& file)
{
    const auto text = Files::read(file);
    if (!text)
        return std::nullopt;
    pugi::xml_document document;
    // Without a "particles" element the node is null and its attributes are empty, so readSettings
    // refuses it for want of an image.
    auto settings =
        document.load_buffer(text->data(), text->size()) ? readSettings(document.child("particles")) : std::nullopt;
    if (settings)
        settings->image = Files::beside(file, settings->image);
    else
        log("%s is not a usable particle file", file.c_str());
    return settings;
}

} // namespace engine
