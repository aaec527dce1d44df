-- A password try is counted before anything is compared. fn_member_pwd_try
-- only counts and keeps the typed password (hashed) with the try: its writes
-- and the row it locks are the same for a right and a wrong password, so
-- nothing a caller sees before commit (the statistics views, a second try
-- waiting on the member's row) tells them apart, and a try rolled back was
-- never compared. fn_member_pwd_answer compares only a try an earlier
-- transaction committed, whose count therefore stands; a match clears the
-- count. Five counted tries within ten minutes hold the member's checks
-- until ten minutes after the first, as before.
ALTER TABLE nuve_vault.member_pwd_try ADD COLUMN typed_salt BYTEA, ADD COLUMN typed_hash BYTEA;

-- The try's answer: "P" to be compared, "L" held; a try of the one-step
-- check before this version still carries its "Y" or "N".
CREATE OR REPLACE FUNCTION fn_member_pwd_try(amember_no text, apassword text) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    fails integer;
    since timestamptz;
    held boolean;
    salt bytea;
    id bigint;
BEGIN
    SELECT fail_cnt, first_fail_at INTO fails, since
      FROM nuve_vault.member_pwd_fail WHERE member_no = amember_no FOR UPDATE;
    IF FOUND THEN
        IF since < clock_timestamp() - interval '10 minutes' THEN
            fails := 0;
            since := clock_timestamp();
        END IF;
        held := fails >= 5;
        UPDATE nuve_vault.member_pwd_fail
           SET fail_cnt = CASE WHEN held THEN fails ELSE fails + 1 END, first_fail_at = since
         WHERE member_no = amember_no;
    ELSE
        held := false;
        -- A try of another session may have made the row meanwhile.
        INSERT INTO nuve_vault.member_pwd_fail AS f (member_no, fail_cnt, first_fail_at)
        VALUES (amember_no, 1, clock_timestamp())
        ON CONFLICT (member_no) DO UPDATE SET fail_cnt = f.fail_cnt + 1;
    END IF;
    -- Tries nobody asked about are of no use after the hold's while.
    DELETE FROM nuve_vault.member_pwd_try WHERE tried_at < clock_timestamp() - interval '10 minutes';
    salt := gen_random_bytes(16);
    id := nextval('nuve_vault.member_pwd_try_seq');
    INSERT INTO nuve_vault.member_pwd_try (try_id, member_no, answer, try_xid, tried_at, typed_salt, typed_hash)
    VALUES (id, amember_no, CASE WHEN held THEN 'L' ELSE 'P' END, pg_current_xact_id(), clock_timestamp(), salt,
            sha256(salt || convert_to(COALESCE(apassword, ''), 'UTF8')));
    RETURN id;
END;
$$;

-- "Y", "N" or "L" for a committed try, once; NULL for a number that has none.
-- No password on record (or no such member) matches only an empty entry.
CREATE OR REPLACE FUNCTION fn_member_pwd_answer(atry_id bigint) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    t nuve_vault.member_pwd_try%ROWTYPE;
    stored text;
BEGIN
    SELECT * INTO t FROM nuve_vault.member_pwd_try WHERE try_id = atry_id FOR UPDATE;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    -- Seen from its own transaction the try, and its count, could still be rolled back.
    IF t.try_xid = pg_current_xact_id() THEN
        RAISE EXCEPTION 'a password try is answered only after it was committed' USING ERRCODE = '25001';
    END IF;
    DELETE FROM nuve_vault.member_pwd_try WHERE try_id = atry_id;
    IF t.answer <> 'P' THEN
        RETURN t.answer;
    END IF;
    PERFORM 1 FROM nuve_vault.member_pwd_fail WHERE member_no = t.member_no FOR UPDATE;
    stored := COALESCE((SELECT password_no FROM nuve_vault.member_password WHERE member_no = t.member_no), '');
    IF sha256(t.typed_salt || convert_to(stored, 'UTF8')) = t.typed_hash THEN
        DELETE FROM nuve_vault.member_pwd_fail WHERE member_no = t.member_no;
        RETURN 'Y';
    END IF;
    RETURN 'N';
END;
$$;
