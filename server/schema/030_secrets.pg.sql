-- Secrets stay inside the server. Personal columns are enciphered with
-- pgcrypto under a key that only this database holds: the key table is
-- readable by no role but its owner, and the functions that use it run with
-- the owner's rights. Workstations should connect as a role that does not
-- own the schema, so that they reach the key and the member passwords only
-- through these functions.

CREATE EXTENSION IF NOT EXISTS pgcrypto;

CREATE TABLE ZZ_PERSONAL_KEY (
    KEY_BYTES  BYTEA  NOT NULL
);
INSERT INTO ZZ_PERSONAL_KEY (KEY_BYTES) SELECT gen_random_bytes(32);
REVOKE ALL ON ZZ_PERSONAL_KEY FROM PUBLIC;

-- "ENX:" + base64(random IV | AES-256-CBC of the UTF-8 bytes), as the SQLite
-- body in server/procedures/Members.cpp writes it. Null or empty gives null.
CREATE OR REPLACE FUNCTION fn_encipher_personal(x text) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    iv bytea;
BEGIN
    IF x IS NULL OR x = '' THEN
        RETURN NULL;
    END IF;
    iv := gen_random_bytes(16);
    RETURN 'ENX:' || translate(encode(iv || encrypt_iv(convert_to(x, 'UTF8'), (SELECT key_bytes FROM zz_personal_key),
                                                     iv, 'aes-cbc/pad:pkcs'), 'base64'), E'\n', '');
END;
$$;

-- Reads "ENX:" values with the key and the older "ENC:" + hex form; plain
-- text, NULL and anything malformed or not ours come back unchanged.
CREATE OR REPLACE FUNCTION fn_za010ms_04(x text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    raw bytea;
    plain text;
BEGIN
    IF x IS NULL THEN
        RETURN x;
    END IF;
    IF x ~ '^ENC:([0-9A-Fa-f]{2})*$' THEN
        RETURN convert_from(decode(substr(x, 5), 'hex'), 'UTF8');
    END IF;
    IF x !~ '^ENX:[A-Za-z0-9+/]+={0,2}$' THEN
        RETURN x;
    END IF;
    raw := decode(substr(x, 5), 'base64');
    IF length(raw) < 32 OR length(raw) % 16 <> 0 THEN
        RETURN x;
    END IF;
    plain := convert_from(decrypt_iv(substr(raw, 17), (SELECT key_bytes FROM zz_personal_key), substr(raw, 1, 16),
                                     'aes-cbc/pad:pkcs'), 'UTF8');
    RETURN CASE WHEN plain = '' THEN x ELSE plain END;
EXCEPTION WHEN others THEN
    RETURN x;
END;
$$;

-- The member password check: only "Y" or "N" leaves the server. No password
-- on record (or no such member) matches only an empty entry.
CREATE OR REPLACE FUNCTION fn_member_pwd_check(amember_no text, apassword text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public, pg_temp AS $$
    SELECT CASE WHEN COALESCE((SELECT password_no FROM bb010ms WHERE member_no = amember_no), '')
                     = COALESCE(apassword, '') THEN 'Y' ELSE 'N' END
$$;
