/*
 * Builds GLSL programs, caches them by kind or by key, and pairs them with uniform values in
 * materials. A program compiles and links in its constructor, so a GL context must be current when
 * one is first asked for. Drawing goes through Material::apply, which makes the program current
 * and then writes the material's own values over it. A program that failed keeps a zero handle,
 * and use puts the invisible one in its place. The caches hold references and hand out plain
 * pointers.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/base/Lasting.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/Attributes.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// Beyond about an hour a float no longer tells one frame from the next well enough for a shader's sines.
constexpr double k_shaderClockPeriod = 3600.0;
constexpr GLsizei k_maxLogLength = 512;

// GLSL ES gives floats in a fragment shader no default precision, so a source that declares none
// would not compile without this. The #line keeps these lines out of the numbering in a compile
// log.
constexpr const char* k_fragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#line 1
)";

constexpr const char* k_standardVertexStage = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_mvp;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = u_mvp * a_position;
    gl_PointSize = 1.0;
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

constexpr const char* k_builtInInputs = R"(
uniform sampler2D u_texture;
uniform vec4 u_color;
varying vec2 v_texCoord;
varying vec4 v_color;
)";

// In the order of BuiltIn.
constexpr std::array k_builtInColors{
    "u_color",
    "v_color",
    "texture2D(u_texture, v_texCoord)",
    "texture2D(u_texture, v_texCoord) * u_color",
    "texture2D(u_texture, v_texCoord) * v_color",
};

Lasting<std::array<Ref<Program>, k_builtInColors.size()>> s_builtIns;
Lasting<std::map<std::string, Ref<Program>>> s_programs;
// Each material holds a reference to its program, so the address used as the key cannot pass to
// another program while the entry exists.
Lasting<std::map<const Program*, Ref<Material>>> s_sharedMaterials;
Lasting<Ref<Program>> s_invisible;

// The shader and program log functions have the same signature, so one helper serves both. The
// buffer starts zeroed, so a driver that writes nothing yields an empty string; a log without a
// line break is returned whole, up to 511 characters.
std::string firstLineOfLog(GLuint object, void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    char log[k_maxLogLength] = {};
    getLog(object, k_maxLogLength, nullptr, log);
    const std::string text = log;
    return text.substr(0, text.find('\n'));
}

bool attachShader(GLuint program, GLenum stage, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) logError("Cannot compile ", name, ": ", firstLineOfLog(shader, glGetShaderInfoLog));
    glAttachShader(program, shader);
    // Deleting an attached shader only marks it: it goes when the program does, so no caller has
    // to keep track of it.
    glDeleteShader(shader);
    return compiled;
}

// Attribute locations take effect at the next link, so the bindings must come before
// glLinkProgram. Fixed locations let one vertex layout serve every program built here.
bool link(GLuint program, const std::string& name) {
    glBindAttribLocation(program, ATTRIBUTE_POSITION, "a_position");
    glBindAttribLocation(program, ATTRIBUTE_TEX_COORD, "a_texCoord");
    glBindAttribLocation(program, ATTRIBUTE_COLOR, "a_color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) logError("Cannot link ", name, ": ", firstLineOfLog(program, glGetProgramInfoLog));
    return linked;
}

/// Stands in for a program that failed, so that direct drawing with it is harmless.
const Program& invisibleProgram() {
    Ref<Program>& program = *s_invisible;
    if (!program) program = make<Program>("invisible", k_standardVertexStage, "void main() { discard; }");
    return *program;
}
}

Program::Program(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    // The tests run in order and stop at the first failure, so a broken vertex stage leaves the
    // fragment stage uncompiled. Empty text is what readSource returns for a file it could not
    // read, and it ends here without another log line.
    if (vertexSource.empty() || fragmentSource.empty() ||
        !attachShader(program, GL_VERTEX_SHADER, programs::stageText(ShaderStage::Vertex, vertexSource), name) ||
        !attachShader(program, GL_FRAGMENT_SHADER, programs::stageText(ShaderStage::Fragment, fragmentSource), name) ||
        !link(program, name)) {
        glDeleteProgram(program);
        return;
    }
    // The handle is stored only after a successful link, which is why isLinked can be a plain test
    // against zero.
    handle = program;
    mvpLocation = glGetUniformLocation(handle, "u_mvp");
    projectionLocation = glGetUniformLocation(handle, "u_projection");
    secondsLocation = glGetUniformLocation(handle, "u_seconds");
}

Program::~Program() {
    // OpenGL ignores a zero handle here, so a program that failed needs no special case.
    glDeleteProgram(handle);
}

void Program::use(const Mat4& modelView) const {
    if (!isLinked()) return glUseProgram(invisibleProgram().handle);
    glUseProgram(handle);
    const Mat4 projection = renderer().getProjection();
    const Mat4 mvp = projection * modelView;
    // A uniform that the shaders do not declare has location -1, which glUniform calls silently
    // ignore. That is why none of these needs a test.
    glUniformMatrix4fv(mvpLocation, 1, GL_FALSE, &mvp[0].x);
    glUniformMatrix4fv(projectionLocation, 1, GL_FALSE, &projection[0].x);
    // The remainder is taken as a double, before precision is lost: at 3725 seconds the shader
    // sees 125. The value jumps back to 0 once an hour.
    glUniform1f(secondsLocation, static_cast<float>(std::fmod(clock::seconds(), k_shaderClockPeriod)));
}

GLint Program::uniformLocation(const std::string& name) const {
    // The -1 goes in first and stays if the program is not linked or lacks the uniform, so the
    // driver is asked at most once for each name.
    const auto [entry, isNew] = locations.try_emplace(name, -1);
    if (isNew && isLinked()) entry->second = glGetUniformLocation(handle, name.c_str());
    return entry->second;
}

// The enum value is the index into both the cache and the colour expressions, so a new BuiltIn
// needs its expression at the same position. VertexColor, index 1, gives "void main() {
// gl_FragColor = v_color; }".
Program* programs::get(BuiltIn kind) {
    const auto index = static_cast<std::size_t>(kind);
    Ref<Program>& program = (*s_builtIns)[index];
    if (!program) {
        program =
            make<Program>("a built-in shader", k_standardVertexStage,
                          concat(k_builtInInputs, "void main() { gl_FragColor = ", k_builtInColors[index], "; }"));
    }
    return program;
}

// An empty file must reach the compiler, to be reported; a missing one has been.
std::string programs::readSource(const std::string& file, const std::string& definitions) {
    const std::optional<std::string> text = files::readAsset(file);
    if (!text) return std::string();
    // The added line break turns an empty file into one character of text, which gets it past the
    // constructor's test for empty sources.
    return definitions.empty() ? *text + '\n' : concat(definitions, "\n#line 1\n", *text, '\n');
}

std::string programs::stageText(ShaderStage stage, const std::string& source) {
    return stage == ShaderStage::Fragment ? k_fragmentPreamble + source : source;
}

Program* programs::get(const std::string& key, const std::string& fragmentFile, const std::string& vertexFile,
                       const std::string& definitions) {
    // Only the key is compared: a later call with the same key gets the first program, whatever
    // files or definitions it names. Variants made with different definitions therefore need
    // different keys. A program that failed is cached too, and is not tried again until
    // releaseAll.
    Ref<Program>& program = (*s_programs)[key];
    if (program) return program;
    const std::string fragment = readSource(fragmentFile, definitions);
    if (vertexFile.empty()) return program = make<Program>(fragmentFile, k_standardVertexStage, fragment);
    return program = make<Program>(vertexFile + " with " + fragmentFile, readSource(vertexFile), fragment);
}

// A value set on the returned material shows in everything that uses it; create gives one that can
// be changed alone.
Material* Material::shared(Program* program) {
    Ref<Material>& material = (*s_sharedMaterials)[program];
    if (!material) material = create(program);
    return material;
}

Material* Material::shared(BuiltIn kind) {
    return shared(programs::get(kind));
}

// Adding a slot may move the others, so the returned reference is good only until the next call
// with a new name.
Material::Uniform& Material::slot(const std::string& name) {
    const auto found = std::ranges::find(uniforms, name, &Uniform::name);
    return found != uniforms.end() ? *found : uniforms.emplace_back(name, program->uniformLocation(name));
}

void Material::setNumbers(const std::string& name, int size, const std::array<float, 4>& numbers) {
    Uniform& uniform = slot(name);
    uniform.size = size;
    uniform.numbers = numbers;
}

void Material::set(const std::string& uniform, float value) {
    setNumbers(uniform, 1, {value});
}

void Material::set(const std::string& uniform, Vec2 value) {
    setNumbers(uniform, 2, {value.x, value.y});
}

void Material::set(const std::string& uniform, float x, float y, float z) {
    setNumbers(uniform, 3, {x, y, z});
}

void Material::set(const std::string& uniform, Color4F value) {
    setNumbers(uniform, 4, {value.r, value.g, value.b, value.a});
}

void Material::set(const std::string& uniform, Texture* texture) {
    slot(uniform).texture = texture;
}

std::array<float, 4> Material::get(const std::string& uniform) const {
    const auto found = std::ranges::find(uniforms, uniform, &Uniform::name);
    return found != uniforms.end() ? found->numbers : std::array<float, 4>{};
}

// The program has to be current before any value is written, because glUniform calls act on the
// current program. A slot with a texture ignores its numbers, and a slot with neither is passed
// over.
void Material::apply(const Mat4& modelView) const {
    constexpr std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    program->use(modelView);
    int unit = 0;
    for (const Uniform& uniform : uniforms) {
        if (uniform.texture) {
            // Counting starts at 1 because unit 0 belongs to the sprite's own texture, where an
            // unset sampler such as u_texture points by default.
            gl::bindTexture(uniform.texture, ++unit);
            glUniform1i(uniform.location, unit);
        } else if (uniform.size > 0) {
            // Sizes 1 to 4 select setters 0 to 3. A size of 3 calls glUniform3fv, which reads the
            // first three of the four stored floats.
            setters[uniform.size - 1](uniform.location, 1, uniform.numbers.data());
        }
    }
}

// This drops the references that the caches hold; anything also held elsewhere lives until that
// holder lets go. Later requests build the programs anew, in whatever context is then current.
void programs::releaseAll() {
    s_sharedMaterials->clear();
    s_programs->clear();
    std::ranges::fill(*s_builtIns, nullptr);
    s_invisible->reset();
}

}
