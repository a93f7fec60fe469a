#include <sys/wait.h>

#include <cstdio>
#include <regex>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Material.h"
#include "tests/support/GameTest.h"

namespace {

using namespace engine;

constexpr const char* k_validator = "glslangValidator";  // Debian's glslang-tools

// What GLSL ES 1.00 leaves a driver free to refuse (its Appendix A): loops other than a for loop over a constant
// range with its index stepped by ++, --, += or -= alone, and indexing by anything but a constant or a loop index.
// The validator holds a shader without "#version" to ES 1.00, and to these limits once its configuration says 0.
constexpr std::array k_appendixALimits{
    "nonInductiveForLoops",
    "whileLoops",
    "doWhileLoops",
    "generalUniformIndexing",
    "generalAttributeMatrixVectorIndexing",
    "generalVaryingIndexing",
    "generalSamplerIndexing",
    "generalVariableIndexing",
    "generalConstantMatrixVectorIndexing",
};

const std::map<std::string, ShaderStage> k_stagesByEnding{
    {".vs", ShaderStage::Vertex},   {".vert", ShaderStage::Vertex},   {".vsh", ShaderStage::Vertex},
    {".fs", ShaderStage::Fragment}, {".frag", ShaderStage::Fragment}, {".fsh", ShaderStage::Fragment},
};

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome run(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {};
    Outcome outcome;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) outcome.output += buffer.data();
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

/// The macros that a source tests, each of which makes a program of its own.
std::vector<std::string> switchesOf(const std::string& source) {
    static const std::regex k_test(R"(#\s*ifn?def\s+(\w+))");
    return {std::sregex_token_iterator(source.begin(), source.end(), k_test, 1), std::sregex_token_iterator()};
}

}

/// Every shader that the game ships, compiled as a GLSL ES 1.00 driver that accepts no more than it must.
class ShaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = files::getWritablePath();
        const Outcome defaults = run(concat(k_validator, " -c"));
        ASSERT_EQ(defaults.status, 0) << k_validator << " cannot run; packages.txt installs it\n" << defaults.output;
        std::string configuration = defaults.output;
        for (const char* limit : k_appendixALimits) {
            const std::string allowed = concat('\n', limit, " 1\n");
            const std::size_t at = configuration.find(allowed);
            ASSERT_NE(at, std::string::npos) << limit << " is not in the validator's configuration";
            configuration.replace(at, allowed.size(), concat('\n', limit, " 0\n"));
        }
        ASSERT_TRUE(files::writeAtomically(folder + "es100.conf", configuration));
    }

    /// The validator's complaints; empty when it accepts the text.
    std::string complaintsAbout(ShaderStage stage, const std::string& text) {
        const std::string file = folder + (stage == ShaderStage::Vertex ? "shader.vert" : "shader.frag");
        if (!files::writeAtomically(file, text)) return "cannot write " + file;
        const Outcome outcome = run(concat(k_validator, ' ', quoted(folder + "es100.conf"), ' ', quoted(file)));
        return outcome.status == 0 ? "" : outcome.output;
    }

    std::string folder;  // ends with a slash
};

TEST_F(ShaderTest, TheValidatorRefusesWhatGlslEs100AllowsADriverToRefuse) {
    const std::pair<std::string, bool> bodies[] = {
        {"for (int i = 0; i < 4; i++) sum += u_rows[i];", true},
        {"for (int i = 3; i >= 0; i -= 1) sum += u_rows[i];", true},
        {"for (int i = 0; i < 4; ++i) sum += u_rows[i];", false},
        {"for (int i = 0; i < u_count; i++) sum += u_rows[0];", false},
        {"int i = 0; while (i < 4) { sum += u_rows[0]; i++; }", false},
        {"sum = u_rows[u_count];", false},
    };
    for (const auto& [body, accepted] : bodies) {
        const std::string shader = concat("uniform int u_count; uniform vec4 u_rows[4];\n",
                                          "void main() { vec4 sum = vec4(0.0); ", body, " gl_FragColor = sum; }");
        const std::string complaints =
            complaintsAbout(ShaderStage::Fragment, programs::stageText(ShaderStage::Fragment, shader));
        EXPECT_EQ(complaints.empty(), accepted) << body << '\n' << complaints;
    }
}

TEST_F(ShaderTest, EveryShaderPassesTheValidatorAsTheGpuReceivesIt) {
    const std::vector<std::string> names = files::list(Runtime::getPackagedAssets() + "/Shaders");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const auto stage =
            std::ranges::find_if(k_stagesByEnding, [&](const auto& entry) { return name.ends_with(entry.first); });
        if (stage == k_stagesByEnding.end()) {
            ADD_FAILURE() << name << " is of no shader stage";
            continue;
        }
        const std::string file = "Shaders/" + name;
        std::vector<std::string> definitions{""};
        for (const std::string& macro : switchesOf(programs::readSource(file)))
            definitions.push_back("#define " + macro);
        for (const std::string& lead : definitions) {
            const std::string text = programs::stageText(stage->second, programs::readSource(file, lead));
            EXPECT_EQ(complaintsAbout(stage->second, text), "") << name << ' ' << lead;
        }
    }
}
