-- Member passwords move out of BB010MS into the vault; BB010MS keeps "*"
-- where a member has one, which is all the lookups show. A trigger moves
-- any password written to BB010MS, so writers need not change.
CREATE TABLE nuve_vault.member_password (
    member_no    VARCHAR(10)  NOT NULL PRIMARY KEY,
    password_no  VARCHAR(10)  NOT NULL
);

-- Failed checks per member: after too many within a while the check
-- refuses without comparing, so a PIN cannot be tried through.
CREATE TABLE nuve_vault.member_pwd_fail (
    member_no      VARCHAR(10)  NOT NULL PRIMARY KEY,
    fail_cnt       INTEGER      NOT NULL,
    first_fail_at  TIMESTAMPTZ  NOT NULL
);

INSERT INTO nuve_vault.member_password (member_no, password_no)
SELECT member_no, password_no FROM bb010ms WHERE COALESCE(password_no, '') <> '';

CREATE OR REPLACE FUNCTION fn_bb010ms_password() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
    IF NEW.password_no IS NOT DISTINCT FROM '*' THEN
        RETURN NEW;
    END IF;
    IF COALESCE(NEW.password_no, '') = '' THEN
        DELETE FROM nuve_vault.member_password WHERE member_no = NEW.member_no;
        RETURN NEW;
    END IF;
    INSERT INTO nuve_vault.member_password (member_no, password_no) VALUES (NEW.member_no, NEW.password_no)
    ON CONFLICT (member_no) DO UPDATE SET password_no = EXCLUDED.password_no;
    NEW.password_no := '*';
    RETURN NEW;
END;
$$;

UPDATE bb010ms SET password_no = '*' WHERE COALESCE(password_no, '') <> '';

CREATE TRIGGER tr_bb010ms_password BEFORE INSERT OR UPDATE OF password_no ON bb010ms
FOR EACH ROW EXECUTE FUNCTION fn_bb010ms_password();

-- "Y" or "N", or "L" while the member's checks are locked: five failures
-- within ten minutes lock them until ten minutes after the first.
CREATE OR REPLACE FUNCTION fn_member_pwd_check(amember_no text, apassword text) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    fails integer;
    since timestamptz;
BEGIN
    SELECT fail_cnt, first_fail_at INTO fails, since
      FROM nuve_vault.member_pwd_fail WHERE member_no = amember_no FOR UPDATE;
    IF FOUND AND since < clock_timestamp() - interval '10 minutes' THEN
        DELETE FROM nuve_vault.member_pwd_fail WHERE member_no = amember_no;
        fails := 0;
    END IF;
    IF COALESCE(fails, 0) >= 5 THEN
        RETURN 'L';
    END IF;
    IF COALESCE((SELECT password_no FROM nuve_vault.member_password WHERE member_no = amember_no), '')
       = COALESCE(apassword, '') THEN
        DELETE FROM nuve_vault.member_pwd_fail WHERE member_no = amember_no;
        RETURN 'Y';
    END IF;
    INSERT INTO nuve_vault.member_pwd_fail (member_no, fail_cnt, first_fail_at)
    VALUES (amember_no, 1, clock_timestamp())
    ON CONFLICT (member_no) DO UPDATE SET fail_cnt = nuve_vault.member_pwd_fail.fail_cnt + 1;
    RETURN 'N';
END;
$$;
