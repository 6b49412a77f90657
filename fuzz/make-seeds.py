#!/usr/bin/env python3
"""Writes the small seed corpora under fuzz/corpus/ (run from anywhere; the files are committed)."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def put(target, name, data):
    d = os.path.join(HERE, "corpus", target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def u29(v):
    v &= 0x1FFFFFFF
    if v < 0x80:
        return bytes([v])
    if v < 0x4000:
        return bytes([(v >> 7) | 0x80, v & 0x7F])
    if v < 0x200000:
        return bytes([(v >> 14) | 0x80, ((v >> 7) & 0x7F) | 0x80, v & 0x7F])
    return bytes([(v >> 22) | 0x80, ((v >> 15) & 0x7F) | 0x80, ((v >> 8) & 0x7F) | 0x80, v & 0xFF])


def s(text):
    b = text.encode()
    return u29(len(b) << 1 | 1) + b


# AMF3: one seed per marker family, plus a table of rows and a typed record.
put("amf3_reader", "scalars", bytes([0x09, 0x0B, 0x01, 0x00, 0x01, 0x02, 0x03, 0x04]) + u29(-1))
put("amf3_reader", "numbers", b"\x04" + u29(0x200000) + b"\x05" + struct.pack(">d", 1.5))
put("amf3_reader", "strings", b"\x09\x07\x01\x06" + s("ab") + b"\x06\x00\x06\x01")
put("amf3_reader", "date_xml_bytes",
    b"\x09\x09\x01\x08\x01" + struct.pack(">d", 1.7e12) + b"\x0b" + s("<a b='1'/>") + b"\x07" + s("<d/>")
    + b"\x0c\x07\x01\x02\x03")
put("amf3_reader", "object_dynamic", b"\x0a\x0b\x01" + s("name") + b"\x06" + s("hero") + s("self") + b"\x0a\x00\x01")
row = b"\x0a\x23" + s("game.Row") + s("id") + s("name")
put("amf3_reader", "table",
    b"\x09\x07\x01" + row + b"\x04\x01\x06" + s("a") + b"\x0a\x01\x04\x02\x06\x00" + b"\x0a\x04")
put("amf3_reader", "vectors",
    b"\x09\x09\x01\x0d\x05\x00" + struct.pack(">ii", 1, -1) + b"\x0e\x03\x01" + struct.pack(">I", 7)
    + b"\x0f\x03\x00" + struct.pack(">d", 0.25) + b"\x10\x05\x00" + s("fuzz.Pair") + b"\x01\x0a\x00")
put("amf3_reader", "dictionary", b"\x11\x05\x00\x06" + s("k") + b"\x04\x01\x04\x02\x0a\x0b\x01\x01")
put("amf3_reader", "typed",
    b"\x0a\x23" + s("fuzz.Pair") + s("first") + s("n") + b"\x06" + s("x") + b"\x04\x05")
put("amf3_reader", "externalizable",
    b"\x0a\x07" + s("flex.messaging.io.ArrayCollection") + b"\x09\x03\x01\x04\x05")
put("amf3_reader", "assoc_array", b"\x09\x03" + s("key") + b"\x03\x01\x06" + s("v"))

# Inflate: mode byte (bit 0 raw, bit 1 small cap, bit 2 deflate round trip) then the stream.
text = b"hello hello hello hello, zlib! " * 20
put("inflate", "zlib", b"\x00" + zlib.compress(text, 9))
c = zlib.compressobj(6, zlib.DEFLATED, -15)
put("inflate", "raw", b"\x01" + c.compress(text) + c.flush())
put("inflate", "zeros_capped", b"\x02" + zlib.compress(bytes(20000), 9))
put("inflate", "stored", b"\x04" + zlib.compress(b"stored block", 0))
put("inflate", "empty", b"\x00" + zlib.compress(b""))

# Atlas XML.
put("atlas_xml", "atlas", b"""<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="ui.png">
  <SubTexture name="btn_0" x="0" y="0" width="64" height="32"/>
  <SubTexture name="btn_1" x="64" y="0" width="64" height="32" frameX="-2" frameY="-1" frameWidth="68" frameHeight="34"/>
  <SubTexture name="icon" x="128" y="0" width="16" height="16" rotated="true"/>
</TextureAtlas>
""")
put("atlas_xml", "namespaced", b"""<a:TextureAtlas xmlns:a="urn:atlas" xmlns="urn:d" imagePath="x.png">
<a:SubTexture a:name="n" x="1.5" y="2"><![CDATA[c]]>t</a:SubTexture></a:TextureAtlas>""")

# JSON replies.
put("json", "session", b'{"code":0,"session_id":"a1b2c3","time":1735200000000,"data":{"list":[1,2.5,"x",null,true]}}')
put("json", "numbers", b"[0,-1,2147483647,2147483648,-2147483649,1e308,-0.0,18446744073709551615]")
put("json", "unicode", b'{"name":"\\u00e9\\ud83d\\ude00","":"empty key"}')
