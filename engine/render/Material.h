#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Matrix.h"
#include "engine/render/Texture.h"

namespace engine {

/// A linked pair of GLSL ES 1.00 shaders. The engine sets the default precision, and feeds whichever of these a
/// shader declares:
///   attribute vec4 a_position;  attribute vec2 a_texCoord;  attribute vec4 a_color;
///   uniform mat4 u_mvp;           model-view and projection
///   uniform mat4 u_projection;    alone, for sprites and triangles, whose vertices arrive in world points
///   uniform float u_seconds;      since launch
///   uniform sampler2D u_texture;  the sprite's own
/// The standard vertex stage hands on `varying vec2 v_texCoord` and `varying vec4 v_color`.
class Program : public Counted {
public:
    /// A failure is logged under the name, and the program then draws nothing.
    Program(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    ~Program() override;

    bool isLinked() const { return handle != 0; }
    void use(const Mat4& modelView) const;
    /// -1 when the shaders do not use it.
    GLint uniformLocation(const std::string& name) const;

private:
    GLuint handle = 0;
    GLint mvpLocation = -1;
    GLint projectionLocation = -1;
    GLint secondsLocation = -1;
    mutable std::map<std::string, GLint> locations;
};

/// Each serves queued geometry (already in world points) and direct drawing (with a model-view transform) alike.
enum class BuiltIn {
    UniformColor,  // "u_color"
    VertexColor,
    Texture,
    TextureUniformColor,  // the texture times "u_color"
    TextureColor,         // the texture times the vertex colour: what sprites use
};

enum class ShaderStage { Vertex, Fragment };

/// The program cache.
namespace programs {

Program* get(BuiltIn kind);
/// The program under the key, built on first use from shader assets; no vertex file means the standard stage.
/// The definitions, such as "#define NO_LIQUIDS", come before the fragment shader's own lines.
Program* get(const std::string& key, const std::string& fragmentFile, const std::string& vertexFile = {},
             const std::string& definitions = {});
/// A shader asset's text after the definitions, its lines numbered from 1 all the same; empty when it cannot be read.
std::string readSource(const std::string& file, const std::string& definitions = {});
/// What the GPU is given to compile for a source of that stage: a fragment stage gets the default precision first.
std::string stageText(ShaderStage stage, const std::string& source);
/// Deletes every cached program, for the end of the GL context that holds them.
void releaseAll();

}

/// A program with values for its uniforms. Sprites that share one can share a draw call.
class Material : public Counted {
public:
    /// With values of its own.
    static Material* create(Program* program) { return make<Material>(program); }
    /// The one that all its users share.
    static Material* shared(Program* program);
    static Material* shared(BuiltIn kind);
    explicit Material(Program* materialProgram) : program(materialProgram) {}

    void set(const std::string& uniform, float value);
    void set(const std::string& uniform, Vec2 value);
    void set(const std::string& uniform, float x, float y, float z);
    void set(const std::string& uniform, Color4F value);
    /// Up to four textures besides the sprite's own.
    void set(const std::string& uniform, Texture* texture);
    /// The numbers last set, padded with zeros.
    std::array<float, 4> get(const std::string& uniform) const;

    Program* getProgram() const { return program; }
    /// Makes the program current, with the transform and these values.
    void apply(const Mat4& modelView) const;

private:
    struct Uniform {
        std::string name;
        GLint location = -1;
        int size = 0;
        std::array<float, 4> numbers{};
        Ref<Texture> texture;
    };

    Uniform& slot(const std::string& name);
    void setNumbers(const std::string& name, int size, const std::array<float, 4>& numbers);

    Ref<Program> program;
    std::vector<Uniform> uniforms;
};

}
