#include "client/com/net/DataBase.h"

namespace com::net {

engine::ByteArray DataBase::serialize() const {
    engine::ByteArray out;
    serialize(out);
    out.setPosition(0);
    return out;
}

}  // namespace com::net
