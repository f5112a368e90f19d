"""punctavo-cli's golden table through the module: the same options give the same bytes."""
import pytest

import punctavo
from golden_cases import golden_calls

CALLS = golden_calls()


def test_the_table_was_read():
    assert len(CALLS) > 30
    assert sum(call.skip is None for call in CALLS) > 30


@pytest.mark.parametrize("call", CALLS, ids=[call.name for call in CALLS])
def test_art_matches_the_recorded_file(call):
    if call.skip:
        pytest.skip(call.skip)
    texts = () if call.function == "export_font" else (call.text,)
    art = getattr(punctavo, call.function)(*texts, **call.options)
    assert (art if isinstance(art, bytes) else art.encode(call.encoding)) == call.expected  # test_formats checks which
