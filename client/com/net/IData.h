#pragma once
#include "engine/codec/ByteArray.h"

namespace com::net {

// What the transport and the controllers see of a message.
class IData {
public:
    virtual ~IData() = default;
    // A new buffer holding the fields in wire order (the payload, without frame).
    virtual engine::ByteArray serialize() const = 0;
    // Reads the fields from the buffer's current position; throws engine::Error on a short payload.
    virtual void deSerialize(engine::ByteArray& bytes) = 0;
    virtual int getCmd() const = 0;
};

}  // namespace com::net
