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
# Tables: rows sharing strings and traits, a row that is an earlier row's cell, a row repeated by reference.
put("amf3_table", "table",
    b"\x09\x07\x01" + row + b"\x04\x01\x06" + s("a") + b"\x0a\x01\x04\x02\x06\x00" + b"\x0a\x04")
put("amf3_table", "references",
    b"\x09\x09\x01" + b"\x0a\x0b\x01" + s("id") + b"\x04\x01" + s("in") + b"\x0a\x01\x00\x04\x02\x01\x01"
    + b"\x0a\x04" + b"\x0a\x02" + b"\x0a\x01\x00\x04\x03\x01")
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

# The atlas reader: the same documents, and one with a region outside the page.
put("texture_atlas", "atlas", open(os.path.join(HERE, "corpus", "atlas_xml", "atlas"), "rb").read())
put("texture_atlas", "outside", b'<TextureAtlas><SubTexture name="far" x="250" y="0" width="64" height="8"/></TextureAtlas>')

# Chat lines (the first byte picks the system form): links, markers, markup and entities.
put("chat_text", "links", b"\x00look [{equ,100011}] and [{hero,30001}] or [{prop,1}]")
put("chat_text", "system", b"\x01won :|Sword_|5:| from [{luck,1,2}]")
put("chat_text", "markup", b'\x00<font color="#ff0000">red</font> &lt;b&gt; &amp; & <')

# JSON replies.
put("json", "session", b'{"code":0,"session_id":"a1b2c3","time":1735200000000,"data":{"list":[1,2.5,"x",null,true]}}')
put("json", "numbers", b"[0,-1,2147483647,2147483648,-2147483649,1e308,-0.0,18446744073709551615]")
put("json", "unicode", b'{"name":"\\u00e9\\ud83d\\ude00","":"empty key"}')

# Server frames: u16 length, u16 command, payload; the first byte of a seed chooses the arrival cuts.
def frame(cmd, payload):
    return struct.pack(">HH", len(payload), cmd) + payload


put("frames", "login_and_pushes", b"\x05" + frame(11000, b"\x00\x00\x00\x01") + frame(11104, b"\x00")
    + frame(13001, bytes(12)) + frame(0, b""))
put("frames", "lists", b"\x01" + frame(13010, b"\x00\x02" + bytes(40)) + frame(34001, b"\x00\x03" + b"\x00\x02ab" * 3))
put("frames", "texts", b"\x20" + frame(16001, b"\x00\x05hello\x00\x00\x00\x07") + frame(17001, b"\x80\x00"))

# Web replies and the update list.
put("server_replies", "list", b"Alpha|1|127.0.0.1|8100|2|hot\nBeta|2|127.0.0.1|8101|4|\nbad line\n")
put("server_replies", "check", b"update_game|https://example.invalid/app")
put("server_replies", "update", b"3\nhttp://127.0.0.1:8180/check\nother/config.xml 0123456789abcdef0123456789abcdef\n\n"
    b"data/x.dat d41d8cd98f00b204e9800998ecf8427e\r\n")

# BMFont descriptors.
put("bmfont", "tiny", b"""<font><info face="Tiny" size="10"/><common lineHeight="12" base="9"/>
<pages><page id="0" file="tiny.png"/></pages><chars count="3">
<char id="65" x="0" y="0" width="7" height="9" xoffset="1" yoffset="2" xadvance="8" page="0"/>
<char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="4" page="0"/>
<char id="128512" x="250" y="250" width="6" height="6" xoffset="0" yoffset="0" xadvance="7" page="0"/>
</chars><kernings count="1"><kerning first="65" second="65" amount="-1"/></kernings></font>""")

# Store items: a version byte, a nonce and a sealed box the key does not open.
put("store_item", "sealed_elsewhere", b"\x01" + bytes(range(24)) + bytes(40))
put("store_item", "short", b"\x01\x02")

# Spriter: an SCML document (first byte even); the pre-parsed form (odd) is an AMF3 object of records.
put("spriter", "scml", b"\x00" + b"""<?xml version="1.0" encoding="UTF-8"?>
<spriter_data scml_version="1.0"><folder id="0"><file id="0" name="body.png" width="32" height="48" pivot_x="0.5" pivot_y="0"/></folder>
<entity id="0" name="unit"><animation id="0" name="idle" length="1000" looping="true">
<mainline><key id="0"><bone_ref id="0" timeline="1" key="0"/><object_ref id="0" parent="0" timeline="0" key="0" z_index="0"/></key>
<key id="1" time="500"><object_ref id="0" timeline="0" key="1" z_index="0"/></key></mainline>
<timeline id="0" name="body"><key id="0" spin="1"><object folder="0" file="0" x="1" y="2" angle="350" scale_x="1.5"/></key>
<key id="1" time="500" spin="-1"><object folder="0" file="0" x="3" angle="10" a="0.5"/></key></timeline>
<timeline id="1" name="bone" object_type="bone"><key id="0"><bone x="0" y="0" angle="90"/></key></timeline>
</animation></entity></spriter_data>""")
put("spriter", "preparsed", b"\x01" + b"\x0a\x0b\x01" + s("idle") + b"\x0a\x13" + s("spriter.core.Animation")
    + s("name") + s("length") + s("idle") + b"\x04\x87\x68" + b"\x01")

# The demo data bundle, when the demo assets are built: as it is (first byte even) and inflated (odd).
bundle = os.path.join(HERE, "..", "build", "assets", "data", "data_google_en_2_0_9.dat")
if os.path.exists(bundle):
    raw = open(bundle, "rb").read()
    put("bundle", "demo", b"\x00" + raw)
    put("bundle", "demo_inflated", b"\x01" + zlib.decompress(raw))
