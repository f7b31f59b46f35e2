#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How orca_test.py reads Orca's debug log, on lines as Orca 43 (Debian 12) and Orca 48 (Debian 13) write
them, so that a log the reading does not understand shows here and not only as silence under a real Orca."""

import unittest

import orca_test

# Lines of real logs: Orca 43.1 (flat voice settings, a space before them after a key echo) and Orca 48.1
# (nested settings after a space).
ORCA43 = [
    "00:59:02.490910 - SPEECH OUTPUT: 'Bildschirmleser an.'{'established': False}",
    "00:59:05.114557 - SPEECH OUTPUT: 'Beenden Druckknopf.'{'established': False}",
    "00:59:11.265928 - SPEECH OUTPUT: 'd ' {'established': False}",
    "00:59:11.391195 - SPEECH OUTPUT: 'D an, sechs Knöpfe.'{'established': False}",
]
STIMME48 = "{'established': False, 'family': {'name': None, 'gender': None, 'lang': None, 'dialect': None}}"
ORCA48 = [
    "00:56:58.129231 - SPEECH OUTPUT: 'Bildschirmleser an.' " + STIMME48,
    "00:57:00.669002 - SPEECH OUTPUT: 'Beenden Knopf.' " + STIMME48,
    "00:57:06.879912 - SPEECH OUTPUT: 'd' {'established': False}",
    "00:57:06.943756 - SPEECH OUTPUT: 'Benachrichtigung' " + STIMME48,
    "00:57:06.947649 - SPEECH OUTPUT: 'D an, sechs Knöpfe' " + STIMME48,
]


class Lesen(unittest.TestCase):
    def test_text_jeder_zeile(self):
        faelle = [
            ("Orca 43, flat settings", ORCA43[1], "Beenden Druckknopf."),
            ("Orca 43, space before the settings", ORCA43[2], "d "),
            ("Orca 48, nested settings", ORCA48[1], "Beenden Knopf."),
            ("no settings", "01:00:00.0 - SPEECH OUTPUT: 'C aus' None", "C aus"),
            ("nothing after the text", "01:00:00.0 - SPEECH OUTPUT: 'C aus'", "C aus"),
            ("a quote inside the text", "01:00:00.0 - SPEECH OUTPUT: 'Taste 'C' aus' " + STIMME48, "Taste 'C' aus"),
            ("a brace inside the text", "01:00:00.0 - SPEECH OUTPUT: 'a}' {'rate': 50.0}", "a}"),
            ("not a speech line", "01:00:00.0 - BRAILLE LINE:  'C aus'", None),
            ("speech that Orca hands on", "01:00:00.0 - SPEECH: Speak 'C aus' acss: {'established': False}", None),
        ]
        for name, zeile, text in faelle:
            with self.subTest(name):
                self.assertEqual(orca_test.gesprochener_text(zeile), text)

    def test_unverstandenes_wird_genannt(self):
        # A speech line whose end is no voice's settings is not dropped in silence: the test names it.
        fremd = "01:00:00.0 - SPEECH OUTPUT: 'C aus' Stimme(rate=50)"
        protokoll = orca_test.Protokoll("/nicht/da")
        protokoll.zeilen = lambda: ORCA48 + [fremd]
        self.assertEqual(len(protokoll.gesprochen()), len(ORCA48))
        self.assertEqual(protokoll.unlesbar(), [fremd])


class Verstehen(unittest.TestCase):
    def test_eine_aeusserung(self):
        knopf = {"Beenden " + rolle for rolle in orca_test.KNOPF}
        faelle = [
            ("Orca 43's period", "D an, sechs Knöpfe.", "D an, sechs Knöpfe", True),
            ("Orca 48 without it", "D an, sechs Knöpfe", "D an, sechs Knöpfe", True),
            ("Orca 43's space after a key", "d ", "d", True),
            ("Orca 43's push button", "Beenden Druckknopf.", knopf, True),
            ("Orca 48's push button", "Beenden Knopf.", knopf, True),
            ("another number", "D an, fünf Knöpfe.", "D an, sechs Knöpfe", False),
            ("another note", "Dis an, sechs Knöpfe", "D an, sechs Knöpfe", False),
            ("the beginning only", "D an", "D an, sechs Knöpfe", False),
            ("another role", "Beenden Bezeichnung.", knopf, False),
            ("the name without the role", "Beenden", knopf, False),
            ("the role without the name", "Knopf", knopf, False),
            ("nothing", "", "D aus", False),
            ("only a period", ".", "D aus", False),
        ]
        for name, gesprochen, erwartet, gleich in faelle:
            with self.subTest(name):
                self.assertEqual(orca_test.gesagt(gesprochen, erwartet), gleich)

    def test_der_reihe_nach(self):
        gesprochen48 = [orca_test.gesprochener_text(z) for z in ORCA48]
        gesprochen43 = [orca_test.gesprochener_text(z) for z in ORCA43]
        faelle = [
            ("Orca 43", gesprochen43, True),
            ("Orca 48, the notification's role word between", gesprochen48, True),
            ("the other order", list(reversed(gesprochen48)), False),
            ("the button missing", [t for t in gesprochen48 if "Knopf." not in t], False),
            ("nothing spoken", [], False),
        ]
        erwartet = [orca_test.EINGESCHALTET, {"Beenden " + r for r in orca_test.KNOPF}, "D an, sechs Knöpfe"]
        for name, gesprochen, ja in faelle:
            with self.subTest(name):
                self.assertEqual(orca_test.enthaelt_der_reihe_nach(gesprochen, erwartet), ja)


if __name__ == "__main__":
    unittest.main()
