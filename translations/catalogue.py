#!/usr/bin/env python3
"""The program's catalogues (translations/*.ts) against its code.

catalogue.py [--tools DIR] update
    Brings the catalogues of the program's own texts (ledgerix_*.ts) up to date with the
    code: new texts come in unfinished, texts gone from the code go. Then translate the
    unfinished ones.
catalogue.py [--tools DIR] check
    Fails when one of those is not up to date with the code, and for every catalogue (Qt's
    texts that qtbase_extra_ru.ts translates too) when a text has no finished translation (as
    lrelease counts them) or a translation's placeholders differ from its text's.

DIR holds Qt's lupdate and lrelease; by default the folder qtpaths6 names.
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
# Every folder whose code the user reads words of.
SOURCES = ["about", "app", "cli", "controls", "document", "editor", "journal", "language",
           "ledger", "platform", "rules"]
LUPDATE_OPTIONS = ["-silent", "-locations", "none", "-no-obsolete", "-extensions", "cpp,h",
                   "-source-language", "ru",
                   # The pure core marks its texts with a function of its own, free of Qt; the
                   # command line declares its tr() with a macro of the catalogue's.
                   "-tr-function-alias",
                   "QT_TRANSLATE_NOOP+=Translatable,Q_DECLARE_TR_FUNCTIONS+=LEDGERIX_CATALOGUE_WORDS"]
PLACEHOLDER = re.compile(r"%(?:L?[1-9]|n|s|d)")


def tools_folder(given):
    if given:
        return given
    qtpaths = shutil.which("qtpaths6") or shutil.which("qtpaths")
    if qtpaths:
        return subprocess.run([qtpaths, "--query", "QT_INSTALL_BINS"], check=True,
                              capture_output=True, text=True).stdout.strip()
    return os.path.dirname(shutil.which("lupdate") or "lupdate")


def catalogues():
    return sorted(name for name in os.listdir(HERE) if name.endswith(".ts"))


def own(name):
    """A catalogue of the program's own texts, made from its code (the others hold Qt's)."""
    return name.startswith("ledgerix_")


def lupdate(tools, ts):
    language = re.match(r".*_([a-z]{2})\.ts$", os.path.basename(ts)).group(1)
    run = subprocess.run([os.path.join(tools, "lupdate"), *LUPDATE_OPTIONS, "-I", ROOT,
                          "-target-language", language,
                          *[os.path.join(ROOT, folder) for folder in SOURCES], "-ts", ts],
                         cwd=ROOT, capture_output=True, text=True)
    # lupdate reads no system header: std:: in a return type means nothing to it.
    said = [line for line in run.stderr.splitlines() if "unknown namespace/class ::std" not in line]
    if said:
        print("\n".join(said), file=sys.stderr)
    run.check_returncode()


def messages(ts):
    """(context, source, [translations], finished) for every message of `ts`."""
    for context in ElementTree.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            finished = translation.get("type") not in ("unfinished", "vanished", "obsolete")
            yield name, message.findtext("source"), forms, finished and all(forms)


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text))


def check(tools):
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for name in catalogues():
            ts = os.path.join(HERE, name)
            copy = os.path.join(scratch, name)
            shutil.copyfile(ts, copy)
            if own(name):
                lupdate(tools, copy)
                if open(copy, "rb").read() != open(ts, "rb").read():
                    faults.append(f"{name}: not up to date with the code; "
                                  "run make translations")
            for context, source, forms, finished in messages(copy):
                where = f"{name}: {context}: {source!r}"
                if not finished:
                    faults.append(f"{where}: no finished translation")
                    continue
                for form in forms:
                    # A plural form may spell the count out instead of %n.
                    wanted = placeholders(source)
                    got = placeholders(form)
                    if len(forms) > 1:
                        wanted.pop("%n", None)
                        got.pop("%n", None)
                    if got != wanted:
                        faults.append(f"{where}: the translation {form!r} has other "
                                      "placeholders")
            report = subprocess.run([os.path.join(tools, "lrelease"), copy, "-qm",
                                     os.path.join(scratch, name[:-3] + ".qm")],
                                    capture_output=True, text=True, check=True).stdout
            counts = re.search(r"\((\d+) finished and (\d+) unfinished\)", report)
            if not counts or counts.group(2) != "0" or "untranslated" in report:
                faults.append(f"{name}: lrelease reports: {report.strip()}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tools")
    parser.add_argument("action", choices=["update", "check"])
    arguments = parser.parse_args()
    tools = tools_folder(arguments.tools)
    if arguments.action == "check":
        return check(tools)
    for name in filter(own, catalogues()):
        lupdate(tools, os.path.join(HERE, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
