-- Plans: who may act on one, which times one may have, and one calendar entry for the proposer per
-- sending.
--
-- Reacting, pinning and accepting a plan in a one-to-one room write there as sending does, so they
-- need the friendship too. Accepting a plan also writes into the proposer's calendar, so it is
-- refused between two people parted by a block in any room, whichever of them blocked the other.
--
-- A plan lies within the calendar's years, 2000 to 2100, and ends after it starts. Wall-clock
-- times are read strictly: "24:00", a 60th second or minute and other texts that only roll over
-- into a time are refused. A plan that starts at midnight and lasts a whole day or more is an
-- all-day entry in the calendars, as its card says "하루 종일".
--
-- The plan sheet sends one plan to several one-to-one rooms at once. Such messages may carry one
-- sending id, made by the sender; their entries share one id, so the proposer gets one entry from
-- them, on the first acceptance of any. The sending is kept apart from the payload, out of the
-- clients' sight.

create or replace function private.payload_wall_clock(p_payload jsonb, p_key text) returns text
language plpgsql immutable
set search_path = ''
as $$
declare
  value text := p_payload ->> p_key;
begin
  if jsonb_typeof(p_payload -> p_key) = 'string' and value ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}$' then
    begin
      -- The server rolls "24:00:00" over into the next day; only a text that reads back the same is a time.
      if to_char(value::timestamp, 'YYYY-MM-DD"T"HH24:MI:SS') = value then
        return value;
      end if;
    exception
      when others then
        null;
    end;
  end if;
  raise exception 'invalid payload: % must be a wall-clock time', p_key;
end
$$;

-- The plan's start and end as the payload gives them, checked.
create function private.plan_times(p_payload jsonb, out starts timestamp, out ends timestamp)
language plpgsql immutable
set search_path = ''
as $$
begin
  starts := private.payload_wall_clock(p_payload, 'start')::timestamp;
  ends := private.payload_wall_clock(p_payload, 'end')::timestamp;
  if ends <= starts then
    raise exception 'invalid payload: a plan must end after it starts';
  end if;
  -- A plan on the calendar's last day may end at the midnight after it.
  if starts < timestamp '2000-01-01 00:00' or ends > timestamp '2101-01-01 00:00' then
    raise exception 'invalid payload: a plan must lie in the years 2000 to 2100';
  end if;
end
$$;

create table private.plan_sendings (
  message_id uuid primary key references public.messages (id) on delete cascade,
  sending_id uuid not null
);
create index plan_sendings_by_sending on private.plan_sendings (sending_id);

drop function public.send_plan(uuid, jsonb, uuid);
create function public.send_plan(p_conv uuid, p_payload jsonb, p_id uuid default null, p_sending uuid default null)
returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  title text;
  times record;
  message uuid := coalesce(p_id, gen_random_uuid());
begin
  perform private.require_object(p_payload);
  title := private.payload_text(p_payload, 'title', 200);
  times := private.plan_times(p_payload);
  perform private.post_message(p_conv, 'plan', title, jsonb_build_object(
    'title', title, 'start', p_payload ->> 'start', 'end', p_payload ->> 'end', 'accepted', '[]'::jsonb), message);
  -- The message is now the caller's own plan in this room (a taken id was refused); a repeated
  -- send keeps the sending it first came with.
  if p_sending is not null then
    insert into private.plan_sendings (message_id, sending_id)
    select id, p_sending from public.messages where id = message and kind = 'plan'
    on conflict (message_id) do nothing;
  end if;
end
$$;

revoke execute on function public.send_plan(uuid, jsonb, uuid, uuid) from public, anon;
grant execute on function public.send_plan(uuid, jsonb, uuid, uuid) to authenticated;

-- The id of a plan's entries in the calendars: one per sending, else one per plan message. The
-- sender is part of it, so nobody else's sending id can reach it.
create function private.plan_entry_id(p_plan public.messages) returns text
language sql stable
set search_path = ''
as $$
  select coalesce(
    (select md5('plan-sending:' || p_plan.sender_id::text || ':' || s.sending_id::text)::uuid::text
     from private.plan_sendings s
     where s.message_id = p_plan.id),
    md5('plan-entry:' || p_plan.id::text)::uuid::text)
$$;

-- Whether another plan message of the same sending has been accepted: its proposer has had their
-- entry from it already, and one they deleted since stays deleted.
create function private.sending_accepted_before(p_plan public.messages) returns boolean
language sql stable
set search_path = ''
as $$
  select exists (
    select 1
    from private.plan_sendings mine
    join private.plan_sendings other on other.sending_id = mine.sending_id and other.message_id <> mine.message_id
    join public.messages m on m.id = other.message_id
    where mine.message_id = p_plan.id
      and m.sender_id = p_plan.sender_id
      and jsonb_array_length(coalesce(m.payload -> 'accepted', '[]'::jsonb)) > 0)
$$;

-- The entry of an accepted plan in one user's calendar, public to friends as an added event card
-- is, without a theme. An all-day entry runs from its first day's midnight to its last day's, as
-- the program keeps all-day entries; a plan ending at a midnight does not reach that day.
create or replace function private.save_plan_entry(p_user uuid, p_plan public.messages) returns void
language plpgsql
set search_path = ''
as $$
declare
  times record := private.plan_times(p_plan.payload);
  all_day boolean := times.starts::time < time '00:01' and times.ends >= times.starts + interval '1 day';
begin
  insert into public.events (user_id, id, title, start_at, end_at, all_day, memo, visibility)
  values (p_user, private.plan_entry_id(p_plan), p_plan.payload ->> 'title',
          case when all_day then date_trunc('day', times.starts) else times.starts end,
          case when all_day then date_trunc('day', times.ends - interval '1 second') else times.ends end,
          all_day, '', 'everyone')
  on conflict (user_id, id) do nothing;
end
$$;

create or replace function public.accept_plan(p_message uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  plan public.messages := private.room_message(p_message, true);
  me uuid := private.me();
  accepted jsonb;
begin
  if plan.kind <> 'plan' then
    raise exception 'not a plan';
  end if;
  perform private.require_can_post(plan.conversation_id);
  if private.blocked_between(me, plan.sender_id) then
    raise exception 'blocked: the proposer and you are parted by a block';
  end if;
  -- Plans stored before their times were checked are checked here, before anything is written.
  perform private.plan_times(plan.payload);
  accepted := coalesce(plan.payload -> 'accepted', '[]'::jsonb);
  if accepted ? me::text then
    return;
  end if;
  update public.messages set payload = jsonb_set(payload, '{accepted}', accepted || to_jsonb(me::text))
  where id = p_message;
  perform private.save_plan_entry(me, plan);
  -- The proposer's entry, while they are still in the room.
  if jsonb_array_length(accepted) = 0 and not private.sending_accepted_before(plan) and exists (
       select 1 from public.conversation_members
       where conversation_id = plan.conversation_id and user_id = plan.sender_id) then
    perform private.save_plan_entry(plan.sender_id, plan);
  end if;
end
$$;

create or replace function public.react_message(p_message uuid, p_kind text) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  target public.messages := private.room_message(p_message, false);
  me uuid := private.me();
begin
  perform private.require_can_post(target.conversation_id);
  if p_kind is null or p_kind not in ('like', 'heart', 'check') then
    raise exception 'invalid reaction';
  end if;
  delete from public.message_reactions where message_id = p_message and user_id = me and kind = p_kind;
  if found then
    return;
  end if;
  insert into public.message_reactions (message_id, user_id, conversation_id, kind)
  values (p_message, me, target.conversation_id, p_kind)
  on conflict (message_id, user_id) do update set kind = excluded.kind, created_at = now();
end
$$;

create or replace function public.pin_message(p_conv uuid, p_message uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.require_can_post(p_conv);
  if (private.room_message(p_message, false)).conversation_id <> p_conv then
    raise exception 'message not found';
  end if;
  update public.conversations set pinned_message_id = p_message where id = p_conv;
end
$$;

create or replace function public.unpin_message(p_conv uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.require_can_post(p_conv);
  update public.conversations set pinned_message_id = null where id = p_conv;
end
$$;
