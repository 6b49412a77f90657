#pragma once
#include <vector>

#include "client/com/data/RowObject.h"
#include "engine/codec/ByteArray.h"

namespace com::data {

// The rows of one bundle entry: one AMF3 array of anonymous objects, read from the start of the
// entry's bytes. Throws engine::Error when the value is not an array of objects.
class TableRows {
public:
    static std::vector<RowObject> read(const engine::ByteArray& bytes);
};

}  // namespace com::data
