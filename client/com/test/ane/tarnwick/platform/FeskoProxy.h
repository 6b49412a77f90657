/*
 * Adds the outgoing request to ToolBase, whose inherited constructor rejects a null context and
 * whose onStatus handles the replies.
 */
#pragma once
#include <string>

#include "client/com/test/ane/tarnwick/platform/ToolBase.h"

namespace com::test::ane::tarnwick::platform {

// The package-update call.
class FeskoProxy : public ToolBase {
public:
    using ToolBase::ToolBase;
    void init(const std::string& apkUrl, const std::string& apkName);
};

}  // namespace com::test::ane::tarnwick::platform
