"""The binary form of a table, as ConfigReader reads it."""

import struct

from schema import Enum, List, Map, Record, Scalar

# The short forms of a compact integer. A form of n bytes starts with n - 1 one bits and holds 7n bits of value.
SHORT_FORMS = {"int": 4, "long": 8}
FULL_FORMS = {"int": (b"\xf0", 4), "long": (b"\xff", 8)}


def compact(value, kind="int"):
    for size in range(1, SHORT_FORMS[kind] + 1):
        if 0 <= value < 1 << 7 * size:
            marker = (1 << size) - 2
            return (marker << 7 * size | value).to_bytes(size, "big")
    marker, size = FULL_FORMS[kind]
    return marker + value.to_bytes(size, "big", signed=True)


def encode(type_, value):
    match type_:
        case Scalar("int" | "long" as kind):
            return compact(value, kind)
        case Scalar("float"):
            return struct.pack("<f", value)
        case Scalar("bool"):
            return bytes([value])
        case Scalar():
            return compact(len(value.encode())) + value.encode()
        case Enum(is_flags=True):
            return compact(sum(type_.members[flag] for flag in set(value)))
        case Enum():
            return compact(type_.members[value])
        case List(element):
            return compact(len(value)) + b"".join(encode(element, item) for item in value)
        case Map():
            entries = (encode(type_.key, key) + encode(type_.value, item) for key, item in value.items())
            return compact(len(value)) + b"".join(entries)
        case Record():
            return b"".join(encode(field, value[name]) for name, field in type_.fields.items())
