"""Reads SVG sheets and cuts single drawings out of them as documents that stand alone."""

import copy
import functools
import re
import xml.etree.ElementTree as ET
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
URL = re.compile(r"""url\(\s*['"]?([^)'"#]*)#([^)'"\s]+)['"]?\s*\)""")
PLACEMENT = ("x", "y", "width", "height", "viewBox", "id", "preserveAspectRatio")
ET.register_namespace("", SVG)


class BrokenSource(Exception):
    """A source that can't be baked. The message names it."""

    def __init__(self, path, problem):
        super().__init__(f"{path}: {problem}")


def element(tag, **attributes):
    return ET.Element(f"{{{SVG}}}{tag}", {name: str(value) for name, value in attributes.items()})


def document(width, height, children):
    root = element("svg", width=width, height=height, viewBox=f"0 0 {width} {height}")
    root.extend(children)
    return ET.tostring(root)


class Sheet:
    def __init__(self, path):
        self.path = path
        try:
            self.root = ET.parse(path).getroot()
        except (OSError, ET.ParseError) as error:
            raise BrokenSource(path, error) from error
        # Ids of different sheets meet in one document, so each sheet's get a prefix.
        self.prefix = re.sub(r"\W", "_", f"{path.parent.name}/{path.stem}") + "-"
        self.ids = {}
        for node in self.root.iterfind(".//*[@id]"):
            if self.ids.setdefault(node.get("id"), node) is not node:
                raise BrokenSource(path, f'the id "{node.get("id")}" is used twice')

    def drawings(self, marker):
        return [Drawing(self, node, node.get(marker)) for node in self.root.iterfind(f".//*[@{marker}]")]


@functools.cache
def load_sheet(path: Path):
    return Sheet(path)


class Drawing:
    """One picture or skeleton part: a nested svg element of a sheet."""

    def __init__(self, sheet, node, name):
        self.sheet, self.node, self.name = sheet, node, name
        try:
            box = node.get("viewBox") or f"0 0 {node.get('width')} {node.get('height')}"
            left, top, width, height = map(float, box.replace(",", " ").split())
            self.box = (left, top, width, height)
            size = node.get("data-size") or f"{node.get('width', width)}x{node.get('height', height)}"
            self.width, self.height = (round(float(side)) for side in size.split("x"))
            if min(width, height, self.width, self.height) <= 0:
                raise ValueError("it is empty")
        except ValueError as error:
            raise BrokenSource(sheet.path, f'"{name}" has no usable size ({error})') from error

    def placed(self, x, y, width, height, needs):
        """The drawing stretched over a box. What it refers to is collected in `needs`."""
        frame = _import(self.sheet, self.node, needs)
        for name, value in self.sheet.root.items():
            if name not in PLACEMENT:
                frame.attrib.setdefault(name, value)
        frame.attrib.pop("id", None)
        frame.attrib.update(x=str(x), y=str(y), width=str(width), height=str(height))
        frame.attrib.update(viewBox=" ".join(map(str, self.box)), preserveAspectRatio="none")
        return frame


def compose(width, height, placements, extras=()):
    """An SVG document of (drawing, x, y, width, height) placements over any extra elements."""
    needs = {}
    frames = [drawing.placed(*box, needs) for drawing, *box in placements]
    definitions = element("defs")
    definitions.extend(needs.values())
    return document(width, height, [definitions, *extras, *frames])


def _import(sheet, original, needs):
    """A copy of an element whose references lead to local copies of their targets."""

    def local(file, name):
        home = load_sheet((sheet.path.parent / file).resolve()) if file else sheet
        if name not in home.ids:
            raise BrokenSource(sheet.path, f'nothing has the id "{file}#{name}"')
        key = home.prefix + name
        if key not in needs:
            needs[key] = None  # Claimed first, so that a loop of references ends.
            needs[key] = _import(home, home.ids[name], needs)
        return "#" + key

    def with_local_urls(text):
        return URL.sub(lambda found: f"url({local(*found.groups())})", text)

    styles = sheet.prefix + " styles"
    if styles not in needs:
        needs[styles] = element("style")
        needs[styles].text = with_local_urls("".join(s.text or "" for s in sheet.root.iter(f"{{{SVG}}}style")))

    clone = copy.deepcopy(original)
    clone.tail = None
    if "data-picture" in clone.attrib or "data-part" in clone.attrib:
        clone.attrib.update(x="0", y="0")  # Its place on the sheet is for the editor only.
    for node in clone.iter():
        for name, value in node.items():
            if name == "id":
                node.set(name, sheet.prefix + value)
            elif name in ("href", XLINK_HREF) and "#" in value:
                node.set(name, local(*value.split("#", 1)))
            elif "url(" in value:
                node.set(name, with_local_urls(value))
    return clone
