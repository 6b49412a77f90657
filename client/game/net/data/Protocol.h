#pragma once
// What every message header of the catalogue needs.
#include "client/com/net/Message.h"
#include "client/com/net/ValueObject.h"
#include "client/com/net/wire/Field.h"
#include "client/com/net/wire/Int.h"
#include "client/com/net/wire/Ptr.h"
#include "engine/core/Ptr.h"

namespace game::net::data {
namespace wire = com::net::wire;
using com::net::wire::Ptr;
}  // namespace game::net::data
