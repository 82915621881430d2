#!/usr/bin/python3
"""Every text of the program's own has a translation in each language, with the same placeholders
and one Alt key where the English has one; and none of the design's captions is offered for
translation, so that they stay as the design gives them in every language, also where a text
names their buttons.

    translations_complete.py TRANSLATIONS_FOLDER
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

LANGUAGES = ['de', 'fr', 'es', 'pt_BR', 'zh_CN']
DESIGN = {'Transform', 'Draw Grid', 'Load Image', 'Draw 4 NodePoly', 'Draw 8 NodePoly', 'Draw &Grid', '&Load Image\u2026',
          'Draw &4 NodePoly', 'Draw &8 NodePoly', 'Isoparametric element and Shape Function (finite element method)'}
# The buttons' captions as a text names them, which a translation keeps
# ("Transform" is left out: the texts use it as a verb).
NAMED = re.compile(r'(?<![&\w])(Draw Grid|Load Image|Draw [489] NodePoly)\b')


def placeholders(text):
    return sorted(re.findall(r'%\d', text))


def alt_keys(text):
    return len(re.findall(r'&(?!&)', text.replace('&&', '')))


folder = sys.argv[1]
problems = []
texts = None
for language in LANGUAGES:
    root = ET.parse(os.path.join(folder, f'isoparametric_{language}.ts')).getroot()
    if root.get('language') != language:
        problems.append(f'{language}: the file says it is {root.get("language")}')
    sources = []
    for context in root.iter('context'):
        for message in context.iter('message'):
            source = message.find('source').text
            translation = message.find('translation')
            sources.append(source)
            where = f'{language}: {source!r}'
            if source in DESIGN:
                problems.append(f'{where} is the design\'s and must not be translated')
            if translation.get('type') is not None or not (translation.text or '').strip():
                problems.append(f'{where} has no translation')
                continue
            if placeholders(source) != placeholders(translation.text):
                problems.append(f'{where} has other placeholders: {translation.text!r}')
            if sorted(NAMED.findall(source)) != sorted(NAMED.findall(translation.text)):
                problems.append(f'{where} does not keep the buttons it names: {translation.text!r}')
            if alt_keys(source) != alt_keys(translation.text):
                problems.append(f'{where} has another number of Alt keys: {translation.text!r}')
    if texts is None:
        texts = sources
    elif sources != texts:
        problems.append(f'{language}: other texts than {LANGUAGES[0]}')
if problems:
    sys.exit('\n'.join(problems))
print(f'{len(texts)} texts, each translated in {", ".join(LANGUAGES)}')
