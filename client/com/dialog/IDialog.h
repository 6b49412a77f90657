/*
 * Declares the abstract contract by which a dialog is opened on a display layer, with an optional
 * parameter and two optional callbacks, and closed again without its concrete class being known.
 */
#pragma once
#include <any>
#include <functional>

#include "engine/core/Ptr.h"
#include "engine/display/DisplayObjectContainer.h"

namespace com::dialog {

// What the dialog manager opens and returns.
class IDialog {
public:
    using Callback = std::function<void(const std::any& parameter)>;
    virtual ~IDialog() = default;
    // Default arguments follow the static type, so a call through an overriding class uses the
    // defaults declared there, not these.
    virtual void open(const engine::Ptr<engine::DisplayObjectContainer>& layer,
                      const std::any& parameter = {}, const Callback& okFunction = {},
                      const Callback& cancelFunction = {}) = 0;
    virtual void close() = 0;
};

}  // namespace com::dialog
