-- Server functions that queries call; SQLite gets the same bodies from C++
-- (server/procedures/Members.cpp). Keep both in step.

-- Personal columns are stored as "ENC:" + hex of the UTF-8 bytes; anything
-- else (plain text, NULL, a malformed value) comes back unchanged.
CREATE OR REPLACE FUNCTION fn_za010ms_04(x text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF x IS NULL OR x !~ '^ENC:([0-9A-Fa-f]{2})*$' THEN
        RETURN x;
    END IF;
    RETURN convert_from(decode(substr(x, 5), 'hex'), 'UTF8');
EXCEPTION WHEN others THEN
    RETURN x;
END;
$$;
