/*
 * Reads a particle property list into a ParticleDefinition and caches the result by resolved path.
 * loadParticleDefinition() serves the cache or reads the file and hands it to
 * parseParticleDefinition(), which rejects unusable input and lets readDefinition() fill the
 * fields through a Reader. Only a few faults reject a file; missing, mistyped or out-of-range
 * values get a default or the nearest bound and are gathered into one log line. Nothing here locks
 * the cache, so loading and clearing must not overlap on different threads.
 */
#include "engine/particles/ParticleDefinition.hpp"

#include <plist/plist.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ParticleTexture.hpp"
#include "PlistDepth.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Larger files are not particle definitions (the embedded image has its own limit).
constexpr std::size_t kMaxFileBytes = 32u << 20;
constexpr const char* kNotAPlist = "not a property list (neither XML nor binary)";

// The problems met while reading one file, reported together as one log line.
class Problems {
 public:
  void add(std::string problem) { items_.push_back(std::move(problem)); }
  bool empty() const { return items_.empty(); }
  std::string joined() const {
    std::string out;
    for (const auto& item : items_) {
      if (!out.empty()) out += "; ";
      out += item;
    }
    return out;
  }

 private:
  std::vector<std::string> items_;
};

std::string formatValue(double v) {
  char text[64];
  // %g keeps six significant digits and drops trailing zeros: 0.5 prints as 0.5, 1000000 as 1e+06.
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// Reading values out of the root dictionary, tolerant of the number types editors write.
class Dict {
 public:
  // Borrows the node without owning it, so the plist root must outlive this object, its copies and
  // the views string() returns.
  explicit Dict(plist_t dict) : dict_(dict) {}

  bool has(const char* key) const { return plist_dict_get_item(dict_, key) != nullptr; }

  // Reals, integers (libplist keeps them unsigned: read back as signed) and booleans.
  std::optional<double> number(const char* key, Problems& problems) const {
    plist_t node = plist_dict_get_item(dict_, key);
    if (node == nullptr) return std::nullopt;
    switch (plist_get_node_type(node)) {
      case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        return v;
      }
      case PLIST_UINT: {
        std::uint64_t v = 0;
        plist_get_uint_val(node, &v);
        // An integer of -1 comes back as 18446744073709551615; the signed cast restores -1 before
        // the conversion to double.
        return static_cast<double>(static_cast<std::int64_t>(v));
      }
      case PLIST_BOOLEAN: {
        std::uint8_t v = 0;
        plist_get_bool_val(node, &v);
        return v != 0 ? 1.0 : 0.0;
      }
      default:
        problems.add(std::string(key) + " is not a number (0 used)");
        return std::nullopt;
    }
  }

  std::optional<std::string_view> string(const char* key) const {
    plist_t node = plist_dict_get_item(dict_, key);
    if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) return std::nullopt;
    std::uint64_t length = 0;
    const char* text = plist_get_string_ptr(node, &length);
    if (text == nullptr) return std::nullopt;
    // The view points into the plist's own memory and is not a copy; whoever keeps the text past
    // the root has to copy it.
    return std::string_view(text, static_cast<std::size_t>(length));
  }

 private:
  plist_t dict_;
};

// Which emitter mode a key matters for; keys of the other mode may be absent without comment.
enum class Use { Both, Gravity, Radius };

struct NumberKey {
  const char* key;
  // Takes the definition as a parameter, so one constant table serves every definition being read.
  float* (*field)(ParticleDefinition&);
  Use use;
  double bound = ParticleDefinition::kMaxMagnitude;  // the value is clamped to [-bound, bound]
};

// expr is pasted in after "d.", which lets nested members such as startColor.r work. The lambda
// captures nothing and so converts to the plain function pointer in NumberKey.
#define QUILLABY_FIELD(expr) [](ParticleDefinition& d) -> float* { return &d.expr; }
const NumberKey kNumberKeys[] = {
    {"particleLifespanVariance", QUILLABY_FIELD(lifespanVar), Use::Both},
    {"angle", QUILLABY_FIELD(angle), Use::Both},
    {"angleVariance", QUILLABY_FIELD(angleVar), Use::Both},
    {"sourcePositionVariancex", QUILLABY_FIELD(sourcePositionVar.x), Use::Gravity},
    {"sourcePositionVariancey", QUILLABY_FIELD(sourcePositionVar.y), Use::Gravity},
    {"speed", QUILLABY_FIELD(speed), Use::Gravity},
    {"speedVariance", QUILLABY_FIELD(speedVar), Use::Gravity},
    {"gravityx", QUILLABY_FIELD(gravity.x), Use::Gravity},
    {"gravityy", QUILLABY_FIELD(gravity.y), Use::Gravity},
    {"radialAcceleration", QUILLABY_FIELD(radialAccel), Use::Gravity},
    {"radialAccelVariance", QUILLABY_FIELD(radialAccelVar), Use::Gravity},
    {"tangentialAcceleration", QUILLABY_FIELD(tangentialAccel), Use::Gravity},
    {"tangentialAccelVariance", QUILLABY_FIELD(tangentialAccelVar), Use::Gravity},
    {"maxRadius", QUILLABY_FIELD(maxRadius), Use::Radius},
    {"maxRadiusVariance", QUILLABY_FIELD(maxRadiusVar), Use::Radius},
    {"minRadius", QUILLABY_FIELD(minRadius), Use::Radius},
    {"minRadiusVariance", QUILLABY_FIELD(minRadiusVar), Use::Radius},
    {"rotatePerSecond", QUILLABY_FIELD(rotatePerSecond), Use::Radius},
    {"rotatePerSecondVariance", QUILLABY_FIELD(rotatePerSecondVar), Use::Radius},
    {"startParticleSize", QUILLABY_FIELD(startSize), Use::Both, ParticleDefinition::kMaxSize},
    {"startParticleSizeVariance", QUILLABY_FIELD(startSizeVar), Use::Both, ParticleDefinition::kMaxSize},
    {"finishParticleSize", QUILLABY_FIELD(finishSize), Use::Both, ParticleDefinition::kMaxSize},
    {"finishParticleSizeVariance", QUILLABY_FIELD(finishSizeVar), Use::Both, ParticleDefinition::kMaxSize},
    {"rotationStart", QUILLABY_FIELD(rotationStart), Use::Both},
    {"rotationStartVariance", QUILLABY_FIELD(rotationStartVar), Use::Both},
    {"rotationEnd", QUILLABY_FIELD(rotationEnd), Use::Both},
    {"rotationEndVariance", QUILLABY_FIELD(rotationEndVar), Use::Both},
    {"startColorRed", QUILLABY_FIELD(startColor.r), Use::Both},
    {"startColorGreen", QUILLABY_FIELD(startColor.g), Use::Both},
    {"startColorBlue", QUILLABY_FIELD(startColor.b), Use::Both},
    {"startColorAlpha", QUILLABY_FIELD(startColor.a), Use::Both},
    {"startColorVarianceRed", QUILLABY_FIELD(startColorVar.r), Use::Both},
    {"startColorVarianceGreen", QUILLABY_FIELD(startColorVar.g), Use::Both},
    {"startColorVarianceBlue", QUILLABY_FIELD(startColorVar.b), Use::Both},
    {"startColorVarianceAlpha", QUILLABY_FIELD(startColorVar.a), Use::Both},
    {"finishColorRed", QUILLABY_FIELD(finishColor.r), Use::Both},
    {"finishColorGreen", QUILLABY_FIELD(finishColor.g), Use::Both},
    {"finishColorBlue", QUILLABY_FIELD(finishColor.b), Use::Both},
    {"finishColorAlpha", QUILLABY_FIELD(finishColor.a), Use::Both},
    {"finishColorVarianceRed", QUILLABY_FIELD(finishColorVar.r), Use::Both},
    {"finishColorVarianceGreen", QUILLABY_FIELD(finishColorVar.g), Use::Both},
    {"finishColorVarianceBlue", QUILLABY_FIELD(finishColorVar.b), Use::Both},
    {"finishColorVarianceAlpha", QUILLABY_FIELD(finishColorVar.a), Use::Both},
};
#undef QUILLABY_FIELD

// NaN becomes the fallback, anything beyond the bounds the nearest bound; both are reported.
float clampedValue(const char* key, double v, double lo, double hi, double fallback, Problems& problems) {
  // Has to come first: NaN compares false with both bounds and would otherwise be returned
  // unchanged. Infinities need no such case, the comparisons below clamp them.
  if (std::isnan(v)) {
    problems.add(std::string(key) + " is NaN (" + formatValue(fallback) + " used)");
    return static_cast<float>(fallback);
  }
  if (v < lo || v > hi) {
    // With bounds of 0 and 100, -5 becomes 0 and is reported as "-5 clamped to 0".
    const double bound = v < lo ? lo : hi;
    problems.add(std::string(key) + " " + formatValue(v) + " clamped to " + formatValue(bound));
    return static_cast<float>(bound);
  }
  return static_cast<float>(v);
}

bool isGlBlendFactor(int f) { return f == 0 || f == 1 || (f >= 768 && f <= 775); }

// Our renderer has straight-alpha blending, additive and multiply: pick the nearest for a GL pair.
BlendMode nearestBlend(int src, int dst) {
  constexpr int kOne = 1, kSrcColor = 768, kDstColor = 774;
  // The destination is tested first, so (774, 1) counts as additive although its source alone
  // would mean multiply.
  if (dst == kOne) return BlendMode::Additive;                        // (770, 1), (1, 1)
  if (src == kDstColor || dst == kSrcColor) return BlendMode::Multiply;  // (774, 0), (0, 768)
  // (770, 771), and the premultiplied (1, 771): our textures carry straight alpha.
  return BlendMode::Alpha;
}

// Carries the dictionary through one read together with what went wrong. Missing keys are
// collected apart from the other problems, so that they end up as a single entry however many
// there are. The list stores bare pointers, which is enough because the keys passed in are string
// literals.
struct Reader {
  Dict dict;
  Problems problems;
  std::vector<const char*> missing;

  std::optional<double> number(const char* key, bool expected) {
    auto v = dict.number(key, problems);
    // A key that is present but of the wrong type also yields no value; has() keeps it out of this
    // list, since Dict::number() has already reported it.
    if (!v && expected && !dict.has(key)) missing.push_back(key);
    return v;
  }
  float value(const char* key, bool expected, double lo, double hi, double fallback) {
    // The fallback is used as given, without clamping and without a report of its own; an absent
    // key is mentioned only if it was expected.
    auto v = number(key, expected);
    return v ? clampedValue(key, *v, lo, hi, fallback, problems) : static_cast<float>(fallback);
  }
  int integer(const char* key, bool expected, int lo, int hi, int fallback) {
    // Rounds down, not towards zero: 1.9 gives 1 and -0.5 gives -1. The value is clamped before
    // the cast, so a huge number or NaN in the file cannot overflow the int.
    return static_cast<int>(std::floor(value(key, expected, lo, hi, fallback)));
  }
  // Absent and non-numeric values both read as false, and an absent flag is not listed as missing.
  bool flag(const char* key) {
    auto v = number(key, false);
    return v && *v != 0.0;
  }
};

void readDefinition(Reader& r, ParticleDefinition& d) {
  constexpr double kMax = ParticleDefinition::kMaxMagnitude;

  // The bounds are much wider than the two known modes, so that a value such as 5 reaches the
  // check below and is reported under its own number instead of being clamped to a valid mode.
  const int mode = r.integer("emitterType", true, -1000, 1000, 0);
  if (mode != 0 && mode != 1) r.problems.add("emitterType " + std::to_string(mode) + " unknown (gravity used)");
  // Must be set before the key table is walked, which uses the mode to decide which keys are
  // expected.
  d.mode = mode == 1 ? EmitterMode::Radius : EmitterMode::Gravity;

  d.maxParticles = r.integer("maxParticles", true, 0, ParticleDefinition::kMaxParticlesCap, 0);
  // Read without clamping, because negative values have a meaning here: -1 is taken silently, -2
  // becomes -1 with a report, and 0 or more goes through the usual bounds. An absent duration
  // becomes 0.
  if (auto duration = r.number("duration", true)) {
    if (!std::isnan(*duration) && *duration < 0) {
      // The editors write -1 for "forever"; any other negative reads the same way.
      if (*duration != -1.0) r.problems.add("duration " + formatValue(*duration) + " read as -1 (forever)");
      d.duration = -1.0f;
    } else {
      d.duration = clampedValue("duration", *duration, 0, kMax, 0, r.problems);
    }
  } else {
    d.duration = 0.0f;
  }
  const double minLife = ParticleDefinition::kMinLifespan;
  // The minimum is both lower bound and fallback, so the lifespan does not end up as zero or
  // negative: 0 in the file is raised to the minimum and reported.
  d.lifespan = r.value("particleLifespan", true, minLife, kMax, minLife);

  for (const NumberKey& key : kNumberKeys) {
    // In radius mode a Gravity key compares true with false and is not expected, while a Radius
    // key compares false with false and is. Keys of the other mode are still read and stored when
    // present; only their absence goes unmentioned.
    const bool expected = key.use == Use::Both || (key.use == Use::Gravity) == (d.mode == EmitterMode::Gravity);
    *key.field(d) = r.value(key.key, expected, -key.bound, key.bound, 0);
  }

  const int positionType = r.integer("positionType", false, -1000, 1000, 0);
  // The key is optional and falls back to 0, which is free, so only a value outside 0 to 2 is
  // reported here.
  if (positionType < 0 || positionType > 2) {
    r.problems.add("positionType " + std::to_string(positionType) + " unknown (free used)");
  }
  d.positionType = positionType == 1 ? PositionType::Relative : positionType == 2 ? PositionType::Grouped : PositionType::Free;
  d.yCoordFlipped = r.flag("yCoordFlipped");
  d.rotationIsDir = r.flag("rotationIsDir");

  // The lower bound is -1 and not 0, because 0 is a valid factor: -7 is clamped to -1, which
  // isGlBlendFactor() then refuses. If both keys are absent, the fallbacks 770 and 771 select
  // alpha blending.
  d.blendSource = r.integer("blendFuncSource", true, -1, 100000, 770);
  d.blendDestination = r.integer("blendFuncDestination", true, -1, 100000, 771);
  if (!isGlBlendFactor(d.blendSource) || !isGlBlendFactor(d.blendDestination)) {
    r.problems.add("blend factors (" + std::to_string(d.blendSource) + ", " + std::to_string(d.blendDestination) +
                   ") unknown (normal blending used)");
    d.blend = BlendMode::Alpha;
  } else {
    d.blend = nearestBlend(d.blendSource, d.blendDestination);
  }

  // Has to follow the last read of an expected key, or the list would be incomplete. The texture
  // keys below are read as strings and do not take part in it.
  if (!r.missing.empty()) {
    std::string list;
    for (const char* key : r.missing) {
      if (!list.empty()) list += ", ";
      list += key;
    }
    r.problems.add("missing keys (defaults used): " + list);
  }

  // Copied into a string because the view dies with the plist, whereas the definition lives on in
  // the cache.
  d.textureFileName = std::string(r.dict.string("textureFileName").value_or(""));
  const auto embedded = r.dict.string("textureImageData");
  d.hasEmbeddedImage = embedded && !embedded->empty();
  std::string textureProblem;
  // Uses d.file, so the caller must have set it before readDefinition() runs. The embedded view is
  // still valid, as the caller holds the plist root until this returns.
  ParticleTexture texture = resolveParticleTexture(embedded.value_or(""), d.textureFileName, d.file, textureProblem);
  d.texture = std::move(texture.texture);
  d.textureSource = texture.source;
  if (!textureProblem.empty()) r.problems.add(textureProblem);
}

// Lets a unique_ptr free the whole tree on each way out of the parser; unique_ptr does not call it
// for a null root.
struct PlistFree {
  void operator()(plist_t p) const { plist_free(p); }
};

struct Cache {
  // A null entry records a file that could not be loaded.
  std::unordered_map<std::string, std::shared_ptr<const ParticleDefinition>> definitions;
};
// Never destroyed: the director, itself a static, clears it while the process exits.
Cache& cache() {
  static Cache* c = new Cache;
  return *c;
}

}  // namespace

std::shared_ptr<const ParticleDefinition> parseParticleDefinition(std::span<const std::uint8_t> bytes,
                                                                  std::string_view name) {
  // Logs the reason and returns nullptr, which becomes an empty shared_ptr, so each check below
  // can refuse the file in one statement.
  const auto fail = [name](const char* problem) {
    engine::log("particle file \"%.*s\" not loaded: %s", static_cast<int>(name.size()), name.data(), problem);
    return nullptr;
  };
  if (bytes.empty()) return fail("the file is empty");
  // Checked before the copy below is made; it also keeps the size well inside the 32 bits that
  // plist_from_memory is given.
  if (bytes.size() > kMaxFileBytes) return fail("the file is larger than 32 MiB");
  // libplist recurses as deep as the file nests: measured first, so that no file can overflow
  // the stack inside it.
  const particles::Nesting nesting = particles::measureNesting(bytes);
  if (nesting == particles::Nesting::TooDeep) {
    return fail("the property list nests deeper than a particle file can (more than 32 levels)");
  }
  if (nesting == particles::Nesting::Unreadable) return fail(kNotAPlist);
  // A terminating zero behind the data, in case the text parser reads one past the end.
  std::vector<char> text(bytes.begin(), bytes.end());
  text.push_back('\0');
  plist_t raw = nullptr;
  // The length leaves out the added zero. The return value is not needed: if parsing fails, raw
  // stays null and the test on root catches it.
  plist_from_memory(text.data(), static_cast<std::uint32_t>(bytes.size()), &raw);
  std::unique_ptr<void, PlistFree> root(raw);
  if (!root) return fail(kNotAPlist);
  if (plist_get_node_type(root.get()) != PLIST_DICT) return fail("the property list is not a dictionary");
  Dict dict(root.get());
  // The one key without which a file is refused. It tells a particle file from some other
  // dictionary; the rest of the keys have defaults.
  if (!dict.has("maxParticles")) return fail("missing key maxParticles");

  auto definition = std::make_shared<ParticleDefinition>();
  // Set before readDefinition(), which passes it on when resolving the texture.
  definition->file = std::string(name);
  // Copies only the pointer inside dict, so root must stay alive until the reader is done; the
  // braces fill the members in the order they are declared.
  Reader reader{dict, {}, {}};
  readDefinition(reader, *definition);
  if (!reader.problems.empty()) {
    engine::log("particle file \"%.*s\": %s", static_cast<int>(name.size()), name.data(), reader.problems.joined().c_str());
  }
  return definition;
}

std::shared_ptr<const ParticleDefinition> loadParticleDefinition(std::string_view file) {
  // Keyed by the resolved path: the same name under another asset folder is another file.
  const auto path = Files::resolveAsset(file);
  if (!path) return nullptr;  // resolveAsset logged the refused name
  const std::string key = path->string();
  auto& definitions = cache().definitions;
  // A hit may be null, for a file that failed earlier. Callers share one definition per path, and
  // a file changed on disk is not read again until the cache is cleared.
  if (auto it = definitions.find(key); it != definitions.end()) return it->second;
  std::shared_ptr<const ParticleDefinition> definition;
  // readAsset logs a missing or unreadable file by its path.
  if (auto bytes = Files::readAsset(file)) definition = parseParticleDefinition(*bytes, file);
  // Failures are kept too: a burst of a broken file is logged once, not once a second.
  definitions.emplace(key, definition);
  return definition;
}

void clearParticleDefinitionCache() {
  // Definitions still held elsewhere survive through their shared_ptr. The next load of any file
  // reads it afresh, including files whose failure was remembered.
  cache().definitions.clear();
  clearParticleTextures();
}

}  // namespace engine
