#pragma once
// The uniforms a shader text declares, found without compiling it: "uniform [precision] type name".
// A plain scan, since a regular expression here cost the engine seconds of every build.
#include <map>
#include <string>

namespace eng::gl {

// Adds each declared uniform's name with its type to `uniforms`; a later declaration of a name wins.
void collectUniformDeclarations(const std::string& source, std::map<std::string, std::string>& uniforms);

}  // namespace eng::gl
