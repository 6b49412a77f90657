#pragma once
#include <memory>

namespace com::data {

class FieldTable;

// Anything whose scalar fields are listed by name: table rows and the model's plain records.
// Subclasses declare their columns once with COM_DATA_FIELDS (client/com/data/Fields.h).
class Record {
public:
    virtual ~Record() = default;
    virtual const FieldTable& fields() const = 0;
    // A new object of the same class, made with its constructor without arguments.
    virtual std::shared_ptr<Record> newInstance() const = 0;
};

}  // namespace com::data
