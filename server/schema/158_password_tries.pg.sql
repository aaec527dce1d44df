-- A password check in two steps, so that no caller can take a failure back
-- by rolling back: fn_member_pwd_try compares and counts, and hands back a
-- number; fn_member_pwd_answer gives the answer of that number only once the
-- try was committed by an earlier transaction. A try rolled back (with its
-- transaction or to a savepoint) leaves no answer to read; a try whose
-- answer is read has its count committed. The old one-step check counted in
-- the caller's transaction and goes.
DROP FUNCTION IF EXISTS fn_member_pwd_check(text, text);

CREATE SEQUENCE nuve_vault.member_pwd_try_seq;

CREATE TABLE nuve_vault.member_pwd_try (
    try_id     BIGINT       NOT NULL PRIMARY KEY,
    member_no  VARCHAR(10)  NOT NULL,
    answer     CHAR(1)      NOT NULL,
    try_xid    xid8         NOT NULL,
    tried_at   TIMESTAMPTZ  NOT NULL
);

-- Answers "Y", "N" or "L" (held: five failures within ten minutes hold the
-- member's checks until ten minutes after the first) through the try's number.
CREATE OR REPLACE FUNCTION fn_member_pwd_try(amember_no text, apassword text) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    fails integer;
    since timestamptz;
    outcome text;
    id bigint;
BEGIN
    SELECT fail_cnt, first_fail_at INTO fails, since
      FROM nuve_vault.member_pwd_fail WHERE member_no = amember_no FOR UPDATE;
    IF FOUND AND since < clock_timestamp() - interval '10 minutes' THEN
        DELETE FROM nuve_vault.member_pwd_fail WHERE member_no = amember_no;
        fails := 0;
    END IF;
    IF COALESCE(fails, 0) >= 5 THEN
        outcome := 'L';
    ELSIF COALESCE((SELECT password_no FROM nuve_vault.member_password WHERE member_no = amember_no), '')
          = COALESCE(apassword, '') THEN
        DELETE FROM nuve_vault.member_pwd_fail WHERE member_no = amember_no;
        outcome := 'Y';
    ELSE
        INSERT INTO nuve_vault.member_pwd_fail (member_no, fail_cnt, first_fail_at)
        VALUES (amember_no, 1, clock_timestamp())
        ON CONFLICT (member_no) DO UPDATE SET fail_cnt = nuve_vault.member_pwd_fail.fail_cnt + 1;
        outcome := 'N';
    END IF;
    -- Tries nobody asked about are of no use after the hold's while.
    DELETE FROM nuve_vault.member_pwd_try WHERE tried_at < clock_timestamp() - interval '10 minutes';
    id := nextval('nuve_vault.member_pwd_try_seq');
    INSERT INTO nuve_vault.member_pwd_try (try_id, member_no, answer, try_xid, tried_at)
    VALUES (id, amember_no, outcome, pg_current_xact_id(), clock_timestamp());
    RETURN id;
END;
$$;

-- The answer of a committed try, once; NULL for a number that has none.
CREATE OR REPLACE FUNCTION fn_member_pwd_answer(atry_id bigint) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    t nuve_vault.member_pwd_try%ROWTYPE;
BEGIN
    SELECT * INTO t FROM nuve_vault.member_pwd_try WHERE try_id = atry_id FOR UPDATE;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    -- Seen from its own transaction the try could still be rolled back.
    IF t.try_xid = pg_current_xact_id() THEN
        RAISE EXCEPTION 'a password try is answered only after it was committed' USING ERRCODE = '25001';
    END IF;
    DELETE FROM nuve_vault.member_pwd_try WHERE try_id = atry_id;
    RETURN t.answer;
END;
$$;

-- Only desks check passwords: not every login (PUBLIC), not the recipient lists.
REVOKE ALL ON FUNCTION fn_member_pwd_try(text, text), fn_member_pwd_answer(bigint) FROM PUBLIC;

-- As before, plus the password check for nuve_desk (and nothing for
-- nuve_recipients, which nuve_desk is a member of, not the other way round).
CREATE OR REPLACE FUNCTION nuve_grant_roles() RETURNS void
LANGUAGE plpgsql SET search_path = public, pg_temp AS $$
DECLARE
    t record;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'nuve_desk')
       OR NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'nuve_recipients') THEN
        RETURN;
    END IF;
    EXECUTE 'GRANT USAGE ON SCHEMA public, sms, lms TO nuve_desk';
    EXECUTE 'GRANT USAGE ON SCHEMA public TO nuve_recipients';
    FOR t IN
        SELECT n.nspname, c.relname, c.relkind
          FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
         WHERE n.nspname IN ('public', 'sms', 'lms') AND c.relkind IN ('r', 'p', 'v', 'm', 'S')
    LOOP
        IF t.relkind = 'S' THEN
            EXECUTE format('GRANT USAGE, SELECT, UPDATE ON SEQUENCE %I.%I TO nuve_desk', t.nspname, t.relname);
        ELSIF t.nspname = 'public' AND t.relname = 'zz_schema' THEN
            -- Installing and upgrading is the owner's work.
            EXECUTE 'GRANT SELECT ON public.zz_schema TO nuve_desk';
        ELSE
            EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON %I.%I TO nuve_desk', t.nspname, t.relname);
        END IF;
    END LOOP;
    -- The lists a saved recipient query reads (messaging/RecipientQuery
    -- names the same tables).
    FOR t IN
        SELECT c.relname
          FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
         WHERE n.nspname = 'public' AND c.relkind = 'r'
           AND c.relname IN ('ba010ms', 'bb010ms', 'ca010ms', 'ca020ms', 'cc010ms', 'cc020ms', 'cf020ms',
                             'za010ms', 'qa010ms', 'qg010ms', 'qa160ms')
    LOOP
        EXECUTE format('GRANT SELECT ON public.%I TO nuve_recipients', t.relname);
    END LOOP;
    EXECUTE 'REVOKE ALL ON FUNCTION public.fn_member_pwd_try(text, text), public.fn_member_pwd_answer(bigint) '
            'FROM nuve_recipients';
    EXECUTE 'GRANT EXECUTE ON FUNCTION public.fn_member_pwd_try(text, text), public.fn_member_pwd_answer(bigint) '
            'TO nuve_desk';
END;
$$;
